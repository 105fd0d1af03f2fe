#pragma once

#include "platform/foundation/Value.h"

// One step of an after-sale case, each field the reply's value as it came.
class RPAfterSaleScheduleModel {
public:
    void initWithDictionary(const platform::Value &dic);
    // `source` read as a whole number: 0 is the store's side (yellow, on the left).
    bool fromStore() const { return source.intValue() == 0; }

    platform::Value userStepName;
    platform::Value userStepContent;
    platform::Value source;
    platform::Value createTime;
};
