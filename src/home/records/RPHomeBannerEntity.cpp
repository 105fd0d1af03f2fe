/*
 * Fills one carousel banner from a `bannerList` item. It maps the server keys `imageUrl`, `type`,
 * `relaId`, `description`, `isDeleted` and `newType` onto the banner fields.
 */
#include "home/records/RPHomeBannerEntity.h"

#include "ui/shared/records/RecordFields.h"

void RPHomeBannerEntity::initWithDictionary(const platform::Value &dic)
{
    bannerImageUrl = recordfields::asSent(dic["imageUrl"]);
    bannerType = dic["type"].text();
    bannerRelaId = dic["relaId"].text();
    bannerDesc = recordfields::asSent(dic["description"]);
    bannerIsDeleted = dic["isDeleted"].text();
    const platform::Value &newType = dic["newType"];
    // A null `newType` becomes "-1" instead of its text, so a report banner without a screen type
    // always reads as one fixed value.
    banerNewType = newType.isNull() ? QStringLiteral("-1") : newType.text();
}
