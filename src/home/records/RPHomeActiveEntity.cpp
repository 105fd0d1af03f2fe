/*
 * Fills the home feed's activity picture record from the reply's top level. It reads a flag as
 * text and two addresses.
 */
#include "home/records/RPHomeActiveEntity.h"

#include "ui/shared/records/RecordFields.h"

void RPHomeActiveEntity::initWithDictionary(const platform::Value &dic)
{
    ISACTITY = dic["ISACTITY"].text();
    actityImageUrl = recordfields::asSent(dic["actityImageUrl"]);
    actityUrl = recordfields::asSent(dic["actityUrl"]);
}
