#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// One tag of the older home reply and of the start screen's reply, from one item of `hotList`.
class RPHomeTagEntity {
public:
    QString tagImageUrl;
    QString tagIsDeleted;  // lists keep only tags whose flag is "0"
    QString tagTitle;
    QString tagId;
    QString tagColor;  // CSS hex text

    void initWithDictionary(const platform::Value &dic);
};
