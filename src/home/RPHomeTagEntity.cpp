/*
 * Fills a tag record from one reply dictionary: picture, title and colour pass through
 * recordfields::asSent, the deleted flag and id are read as text.
 */
#include "home/RPHomeTagEntity.h"

#include "ui/shared/RecordFields.h"

void RPHomeTagEntity::initWithDictionary(const platform::Value &dic)
{
    tagImageUrl = recordfields::asSent(dic["imageUrl"]);
    tagIsDeleted = dic["isDeleted"].text();
    tagTitle = recordfields::asSent(dic["tag"]);
    tagId = dic["tagId"].text();
    tagColor = recordfields::asSent(dic["tagColor"]);
}
