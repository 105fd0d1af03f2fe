/*
 * Reads a product picture's address and its deletion flag from one record of the server's reply.
 */
#include "product/RPProductDetailPicEntity.h"

#include "ui/shared/RecordFields.h"

void RPProductDetailPicEntity::initWithDictionary(const platform::Value &dic)
{
    imageUrl = recordfields::asSent(dic["imageUrl"]);
    isDeleted = dic["isDeleted"].text();
}
