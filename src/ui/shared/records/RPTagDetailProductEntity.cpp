/*
 * Fills a list product from a reply item. Ids and praise figures are read as plain text, the card
 * texts go through asSent, and both prices go through priceText so the shared product card shows
 * two decimals.
 */
#include "ui/shared/records/RPTagDetailProductEntity.h"

#include "ui/shared/records/RecordFields.h"

void RPTagDetailProductEntity::initWithDictionary(const platform::Value &dic)
{
    productId = dic["productId"].text();
    imageUrl = recordfields::asSent(dic["imageUrl"]);
    title = recordfields::asSent(dic["title"]);
    isPraise = dic["isPraise"].text();
    praiseCount = dic["praiseCount"].text();
    marketPrice = dic["marketPrice"].priceText();
    basePrice = dic["basePrice"].priceText();
    recommend = recordfields::asSent(dic["recommend"]);
}
