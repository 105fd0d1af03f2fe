/*
 * Builds one message record from an item of the message list. Nulls are replaced with a marker
 * text first, then the text fields are filled from a key-to-member table and `type` is read as an
 * integer.
 */
#include "account/records/RPMyMessaageEntity.h"

#include "ui/shared/records/RecordFields.h"

std::shared_ptr<RPMyMessaageEntity> RPMyMessaageEntity::rpMyMessaageEntityWith(const platform::Value &dic)
{
    const platform::Value copy = dic.replacingNulls(QStringLiteral("返回是NULL"));
    auto entity = std::make_shared<RPMyMessaageEntity>();
    // Each row pairs a reply key with the member it fills, so adding a text field takes one row
    // here. Keys must match the reply's spelling exactly, as they stand.
    const std::pair<const char *, QString RPMyMessaageEntity::*> texts[] = {
        {"id", &RPMyMessaageEntity::uid},
        {"userID", &RPMyMessaageEntity::userID},
        {"parentUserId", &RPMyMessaageEntity::parentUserId},
        {"soruceId", &RPMyMessaageEntity::soruceId},
        {"commentId", &RPMyMessaageEntity::commentId},
        {"content", &RPMyMessaageEntity::content},
        {"profileImageUrl", &RPMyMessaageEntity::profileImageUrl},
        {"screenName", &RPMyMessaageEntity::screenName},
        {"notince_sn", &RPMyMessaageEntity::notince_sn},
        {"createTime", &RPMyMessaageEntity::createTime},
        {"updateTime", &RPMyMessaageEntity::updateTime},
        {"isDeleted", &RPMyMessaageEntity::isDeleted},
        {"noticeSn", &RPMyMessaageEntity::noticeSn},
    };
    // The structured binding reads the key and the member pointer, and `.*` writes that member of
    // this one entity.
    for (const auto &[key, member] : texts) {
        (*entity).*member = recordfields::asSent(copy[QString::fromLatin1(key)]);
    }
    // The null's replacement text has no leading digits, so a null type reads 0 like a missing one.
    entity->type = copy[QStringLiteral("type")].intValue();
    return entity;
}
