/*
 * Builds an RPMyInfoEntity from a profile dictionary. Nulls are first replaced by a fixed text.
 * Each listed key is copied as text into its member through a member-pointer table, and addressId
 * is read as an integer.
 */
#include "account/records/RPMyInfoEntity.h"

#include "ui/shared/records/RecordFields.h"

using platform::Value;

std::shared_ptr<RPMyInfoEntity> RPMyInfoEntity::rpMyInfoEntityWithDic(const Value &dic)
{
    // After this, a null field reads as the replacement text rather than as empty.
    const Value copy = dic.replacingNulls(QStringLiteral("返回是NULL"));
    auto entity = std::make_shared<RPMyInfoEntity>();
    // Adding a text field takes one row here: the key and the member it fills.
    const std::pair<const char *, QString RPMyInfoEntity::*> texts[] = {
        {"profileImageUrl", &RPMyInfoEntity::imageUrl},
        {"screenName", &RPMyInfoEntity::screenName},
        {"mobilephone", &RPMyInfoEntity::mobilephone},
        {"gender", &RPMyInfoEntity::gender},
        {"birthYear", &RPMyInfoEntity::birthYear},
        {"birthMonth", &RPMyInfoEntity::birthMonth},
        {"birthDay", &RPMyInfoEntity::birthDay},
        {"province", &RPMyInfoEntity::province},
        {"city", &RPMyInfoEntity::city},
        {"district", &RPMyInfoEntity::district},
        {"number", &RPMyInfoEntity::number},
        {"waitOrderCounts", &RPMyInfoEntity::waitOrderCounts},
        {"wpayOrderCounts", &RPMyInfoEntity::wpayOrderCounts},
        {"wcomOrderCounts", &RPMyInfoEntity::wcomOrderCounts},
    };
    for (const auto &[key, member] : texts) {
        (*entity).*member = recordfields::asSent(copy[QString::fromLatin1(key)]);
    }
    // The null's replacement text has no leading digits, so a null reads 0 like a missing key.
    entity->addressId = copy[QStringLiteral("addressId")].intValue();
    return entity;
}
