/*
 * Makes one catalog from a reply item after replacing its nulls; every field is kept as sent
 * except isDeleted, which is read as an integer.
 */
#include "search/records/RPShopCatalogEntity.h"

#include "ui/shared/records/RecordFields.h"

using recordfields::asSent;

std::shared_ptr<RPShopCatalogEntity> RPShopCatalogEntity::initWithDid(const platform::Value &did)
{
    const platform::Value item = did.replacingNulls();
    auto entity = std::make_shared<RPShopCatalogEntity>();
    entity->catalogId = asSent(item["catalogId"]);
    entity->catalogName = asSent(item["catalogName"]);
    entity->imageUrl = asSent(item["imageUrl"]);
    entity->imageUrlBig = asSent(item["imageUrlBig"]);
    entity->isDeleted = item["isDeleted"].intValue();
    entity->offset = asSent(item["offset"]);
    entity->orderby = asSent(item["orderby"]);
    entity->pid = asSent(item["pid"]);
    // selBool keeps its default of false; the menu sets it when the row is chosen.
    return entity;
}
