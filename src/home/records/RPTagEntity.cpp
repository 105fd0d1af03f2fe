/*
 * Fills one interest tag from a `/tag/list` item and lets the chooser flip its chosen flag. The
 * flag is stored as the text "1" or "0".
 */
#include "home/records/RPTagEntity.h"

#include "ui/shared/records/RecordFields.h"

using recordfields::asSent;

void RPTagEntity::initWithDictionary(const platform::Value &dic)
{
    userId = asSent(dic["userId"]);
    tagId = dic["tagId"].text();
    isSelect = dic["isSelect"].text();
    tag = asSent(dic["tag"]);
    tagDescription = asSent(dic["description"]);
    imageUrl = asSent(dic["imageUrl"]);
    productCounts = asSent(dic["productCounts"]);
    isDeleted = dic["isDeleted"].text();
    tagColor = asSent(dic["tagColor"]);
}

// Writes the same text form the server sends, so isChosen, which compares with "1", reads back
// what was set.
void RPTagEntity::setChosen(bool chosen) { isSelect = chosen ? QStringLiteral("1") : QStringLiteral("0"); }
