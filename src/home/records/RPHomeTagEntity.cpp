/*
 * Fills one `hotList` tag from its item. `isDeleted` and `tagId` are kept as their text; the other
 * keys go through asSent.
 */
#include "home/records/RPHomeTagEntity.h"

#include "ui/shared/records/RecordFields.h"

void RPHomeTagEntity::initWithDictionary(const platform::Value &dic)
{
    tagImageUrl = recordfields::asSent(dic["imageUrl"]);
    tagIsDeleted = dic["isDeleted"].text();
    tagTitle = recordfields::asSent(dic["tag"]);
    tagId = dic["tagId"].text();
    tagColor = recordfields::asSent(dic["tagColor"]);
}
