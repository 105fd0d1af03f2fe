#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"

#include "ui/shared/records/ProductCardRecord.h"

// One liked product, from an item of /praiseProducts/v3, shown in the two-column product card. A null
// value reads "返回为NULL" (a null price thus shows as 0.00); `isFlash` is set when its integer value is
// not 0.
class RPMyWaresEntity : public ProductCardRecord {
public:
    static std::shared_ptr<RPMyWaresEntity> rPMyWaresEntityWith(const platform::Value &dic);

    QString praiseCount;
    QString productId;
    bool isFlash = false;
};
