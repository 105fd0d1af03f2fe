#pragma once

#include "platform/foundation/Value.h"

// One case of the after-sale list, each field the reply's value as it came (text or number).
class RPAfterSaleListModel {
public:
    void initWithDictionary(const platform::Value &dic);
    // `isFinish` read as a whole number: anything but 0 is a finished case.
    bool finished() const { return isFinish.intValue() != 0; }

    platform::Value createTime;
    platform::Value title;
    platform::Value stepName;
    platform::Value mobilephone;
    platform::Value applySn;
    platform::Value imageUrl;
    platform::Value isFinish;
    platform::Value skuDesc;
    platform::Value applyId;  // from `id`
    platform::Value orderId;
};
