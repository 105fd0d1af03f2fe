/*
 * Makes a shared hot shop tag record from a dictionary. Its nulls are replaced before the two
 * fields are read.
 */
#include "home/records/RPHotShopTagEntity.h"

#include "ui/shared/records/RecordFields.h"

std::shared_ptr<RPHotShopTagEntity> RPHotShopTagEntity::initRPHotShopTagEntityWithDictionary(
    const platform::Value &dic)
{
    // Reads from a null-replaced value, not from `dic` itself, so a null `tag` or `tagId` is never
    // read as it was sent.
    const platform::Value item = dic.replacingNulls();
    auto entity = std::make_shared<RPHotShopTagEntity>();
    entity->tag = recordfields::asSent(item["tag"]);
    entity->tagId = recordfields::asSent(item["tagId"]);
    return entity;
}
