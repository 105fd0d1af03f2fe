/*
 * Builds one liked-report record from a list item, replacing nulls with a marker text before
 * reading three text fields and the integer type.
 */
#include "account/records/RPNewsDailyEntity.h"

#include "ui/shared/records/RecordFields.h"

std::shared_ptr<RPNewsDailyEntity> RPNewsDailyEntity::newsDailyEntityWithDic(const platform::Value &dic)
{
    const platform::Value copy = dic.replacingNulls(QStringLiteral("返回是NULL"));
    auto entity = std::make_shared<RPNewsDailyEntity>();
    // The picture is read from `bgImg`, not from an `imageUrl` key.
    entity->imageUrl = recordfields::asSent(copy[QStringLiteral("bgImg")]);
    entity->title = recordfields::asSent(copy[QStringLiteral("title")]);
    entity->dailyId = recordfields::asSent(copy[QStringLiteral("dailyId")]);
    entity->type = copy[QStringLiteral("type")].intValue();
    return entity;
}
