#pragma once

#include <QString>

#include <vector>

#include "platform/foundation/Value.h"

// One reason of the store's list for a kind of claim: the text picked, shown and sent, and the hint
// shown under the field once it is picked (may be empty).
struct RPAfterSaleReasonModel {
    QString reason;
    QString title;

    // The reasons of a reason list, in the order received; anything but an array gives none.
    static std::vector<RPAfterSaleReasonModel> reasonsWithArray(const platform::Value &items)
    {
        std::vector<RPAfterSaleReasonModel> reasons;
        for (const platform::Value &item : items.array())
            reasons.push_back({item[QStringLiteral("reason")].text(), item[QStringLiteral("title")].text()});
        return reasons;
    }
};
