#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// One interest tag of the tag choosers, from one item of `/tag/list`.
class RPTagEntity {
public:
    QString userId;
    QString tagId;
    QString isSelect;  // "1" chosen, "0" not
    QString tag;       // the title
    QString tagDescription;
    QString imageUrl;
    QString productCounts;
    QString isDeleted;  // "0": shown
    QString tagColor;   // CSS hex, for the title

    void initWithDictionary(const platform::Value &dic);

    bool isChosen() const { return isSelect == QLatin1String("1"); }
    // Chosen or not; a tap on the tag turns it over.
    void setChosen(bool chosen);
};
