#pragma once

#include <QString>

#include "platform/foundation/Money.h"
#include "platform/foundation/Value.h"

// A finished after-sale case as its result page shows it, each field the reply's value as it came
// but the amount refunded, read exactly.
class RPAfterSaleFinishModel {
public:
    void initWithDictionary(const platform::Value &dic);
    // "退款退货" (0), "退款" (1) or, for any other kind, "换货".
    QString kindText() const;

    platform::Value createTime;
    platform::Value applyStatus;
    platform::Value applyType;
    platform::Value detail;  // from `description`
    platform::Value finishTime;
    platform::Value imageUrl;
    platform::Value title;
    platform::Value stepName;
    platform::Value skuDesc;
    platform::Value applySn;
    platform::Value reason;
    platform::Value stepContent;
    platform::Money paybackPrice;  // what is refunded
};
