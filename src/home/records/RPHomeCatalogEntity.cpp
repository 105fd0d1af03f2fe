/*
 * Fills one catalog tile from a `catalogList` item. The deleted flag is read as a whole number,
 * not as text like the others.
 */
#include "home/records/RPHomeCatalogEntity.h"

#include "ui/shared/records/RecordFields.h"

void RPHomeCatalogEntity::initWithDictionary(const platform::Value &dic)
{
    catalogId = recordfields::asSent(dic["catalogId"]);
    catalogName = recordfields::asSent(dic["catalogName"]);
    imageUrl = recordfields::asSent(dic["imageUrl"]);
    isDeleted = dic["isDeleted"].intValue();
}
