/*
 * Fills one theme from a `recomThList` or `thPriceList` item. Its products are built by
 * recordsWithArray, one record per `productList` entry.
 */
#include "home/records/RPRecomThEntity.h"

#include "ui/shared/records/RecordFields.h"
#include "ui/shared/records/RecordList.h"

void RPRecomThEntity::initWithDictionary(const platform::Value &dic)
{
    imageUrl = recordfields::asSent(dic["imageUrl"]);
    title = recordfields::asSent(dic["title"]);
    recommend = recordfields::asSent(dic["recommend"]);
    themeId = dic["themeId"].text();
    products = recordsWithArray<RPTagDetailProductEntity>(dic["productList"]);
    // Both add-on prices are kept as their plain text, not formatted through priceText as product
    // prices are.
    plusPrice = dic["plusPrice"].text();
    plusAddPrice = dic["plusAddPrice"].text();
}
