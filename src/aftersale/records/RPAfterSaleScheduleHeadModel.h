#pragma once

#include "platform/foundation/Money.h"
#include "platform/foundation/Value.h"

// The case at the head of its progress: what was applied for, why, the amounts and the shopper's
// description. A missing or null kind, goods state or side counts as 0.
class RPAfterSaleScheduleHeadModel {
public:
    void initWithDictionary(const platform::Value &dic);
    bool isExchange() const { return applyType.intValue() == 2; }
    bool goodsReceived() const { return applyStatus.intValue() == 0; }

    platform::Value applyType;
    platform::Value detail;  // from `description`
    platform::Money price;   // what the shopper paid
    platform::Value reason;
    platform::Value stepContent;
    platform::Value createTime;
    platform::Value applyStatus;
    platform::Money paybackPrice;  // what is refunded
    // The shopper applied (`source` 0); false when the store started a refund.
    bool source = true;
};
