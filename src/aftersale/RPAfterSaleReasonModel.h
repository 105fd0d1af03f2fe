#pragma once

#include <QString>

// One reason of the store's list for a kind of claim: the text picked, shown and sent, and the hint
// shown under the field once it is picked (may be empty).
struct RPAfterSaleReasonModel {
    QString reason;
    QString title;
};
