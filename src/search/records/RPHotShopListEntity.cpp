/*
 * Makes one result product from a reply item: nulls are replaced first, the text fields are kept
 * as sent, and only marketPrice is reformatted, as a price text.
 */
#include "search/records/RPHotShopListEntity.h"

#include "ui/shared/records/RecordFields.h"

using recordfields::asSent;

std::shared_ptr<RPHotShopListEntity> RPHotShopListEntity::initWithEntityWithDictionary(
    const platform::Value &dic)
{
    const platform::Value item = dic.replacingNulls();
    auto entity = std::make_shared<RPHotShopListEntity>();
    entity->title = asSent(item["title"]);
    entity->marketPrice = item["marketPrice"].priceText();
    entity->imageUrl = asSent(item["imageUrl"]);
    entity->productId = asSent(item["productId"]);
    entity->basePrice = asSent(item["basePrice"]);
    return entity;
}
