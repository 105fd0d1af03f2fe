#pragma once

#include <QString>

#include "platform/foundation/Value.h"

#include "ui/shared/records/ProductCardRecord.h"

// One product of a product list (recommended products, theme blocks and pages, catalog, tag and
// hot-product grids), filled from one item of a reply's product array.
class RPTagDetailProductEntity : public ProductCardRecord {
public:
    QString productId;
    QString isPraise;
    QString praiseCount;  // the home feed card shows it as the buyers count
    QString recommend;
    QString productTopImgCounts;  // never filled
    QString productDescription;   // never filled

    // Fills this record from one reply item; fields the item does not give keep their values. Any
    // value is accepted: a wrong type gives the text rules' answer ("(null)", "0.00"), never a crash.
    void initWithDictionary(const platform::Value &dic);
};
