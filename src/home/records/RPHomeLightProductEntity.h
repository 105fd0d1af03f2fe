#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/records/ProductCardRecord.h"

// One product of the flash sale, from one item of `freshProduct`. Times are seconds since 1970.
class RPHomeLightProductEntity : public ProductCardRecord {
public:
    QString productId;
    QString flashPrice;
    QString buyMax;
    QString flashBuyMax;  // a whole-number value of 0 or less means sold out
    double flashEndTime = 0.0;
    QString unit;
    double flashCurrentTime = 0.0;  // the server's clock at the reply; set by the caller before the fill
    QString isFlash;                // never filled

    // Leaves flashCurrentTime as the caller set it.
    void initWithDictionary(const platform::Value &dic);

    // The flash-sale list of a reply that carries `freshProduct` and `currentTime`: every item, in
    // reply order, each given the reply's clock before its fill. The sale's remaining time is
    // flashEndTime - flashCurrentTime of the first product.
    static std::vector<std::shared_ptr<RPHomeLightProductEntity>> flashProductsWithReply(
        const platform::Value &reply);
};
