#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"

#include "ui/shared/records/ProductCardRecord.h"

// One product found by a search or listed for a catalog in the search results. Only the fields the
// results show and open are read; a null value reads as an empty text.
class RPHotShopListEntity : public ProductCardRecord {
public:
    QString productId;

    // `marketPrice` keeps the price's numeric value with two decimals (0.00 when there is none);
    // `basePrice` is kept as sent.
    static std::shared_ptr<RPHotShopListEntity> initWithEntityWithDictionary(const platform::Value &dic);
};
