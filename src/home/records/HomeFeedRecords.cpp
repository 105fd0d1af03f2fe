/*
 * Reads one home feed reply into the feed's records. The activity and the lists are replaced by
 * what the reply holds, and banners and catalogs marked deleted are dropped.
 */
#include "home/records/HomeFeedRecords.h"

#include "ui/shared/records/RecordFields.h"
#include "ui/shared/records/RecordList.h"

using platform::Value;

void HomeFeedRecords::fillWithReply(const Value &reply)
{
    // When `ISACTITY` is not 1, only the flag is reset to "0"; the activity's other fields keep
    // their earlier values.
    if (reply[QStringLiteral("ISACTITY")].intValue() == 1) {
        activeEntity.initWithDictionary(reply);
    } else {
        activeEntity.ISACTITY = QStringLiteral("0");
    }
    // The fresh product image address is stored in `flashBackqImgUrl`.
    flashBackqImgUrl = recordfields::asSent(reply[QStringLiteral("freshProductImageUrl")]);
    freshProductTitle = recordfields::asSent(reply[QStringLiteral("freshProductTitle")]);
    freshProductRecomend = recordfields::asSent(reply[QStringLiteral("freshProductRecommend")]);
    bannerContents = keptRecordsWithArray<RPHomeBannerEntity>(
        reply[QStringLiteral("bannerList")],
        [](const RPHomeBannerEntity &banner) { return banner.bannerIsDeleted == QLatin1String("0"); });
    catalogContents = keptRecordsWithArray<RPHomeCatalogEntity>(
        reply[QStringLiteral("catalogList")],
        [](const RPHomeCatalogEntity &catalog) { return catalog.isDeleted == 0; });
    freshProducts = RPHomeLightProductEntity::flashProductsWithReply(reply);
    // These lists and the products are taken whole, with no deleted filter.
    recomThContents = recordsWithArray<RPRecomThEntity>(reply[QStringLiteral("recomThList")]);
    recomTh4RecomContents = recordsWithArray<RPRecomThEntity>(reply[QStringLiteral("thPriceList")]);
    products = recordsWithArray<RPTagDetailProductEntity>(reply[QStringLiteral("productList")]);
}
