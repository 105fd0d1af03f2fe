#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// The activity picture of the home feed, filled from the top level of the whole feed reply.
class RPHomeActiveEntity {
public:
    QString ISACTITY;  // "1" while an activity runs
    QString actityImageUrl;
    QString actityUrl;  // the activity's web page

    void initWithDictionary(const platform::Value &dic);
};
