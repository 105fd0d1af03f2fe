/*
 * Reads one carousel picture; the deletion flag is kept as text, not as a number.
 */
#include "product/records/RPProductDetailPicEntity.h"

#include "ui/shared/records/RecordFields.h"

void RPProductDetailPicEntity::initWithDictionary(const platform::Value &dic)
{
    imageUrl = recordfields::asSent(dic["imageUrl"]);
    isDeleted = dic["isDeleted"].text();
}
