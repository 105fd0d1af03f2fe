#pragma once

#include <QString>

// What the shared product card reads of a record, so that the product list's, the flash sale's and
// the report's product records all show in the same card. The prices are texts with two decimals.
// `haveAnimation` lives on the record, not on the card, so a record's picture fades in only once
// however often reused cards show it.
class ProductCardRecord {
public:
    virtual ~ProductCardRecord() = default;

    QString imageUrl;
    QString title;
    QString marketPrice;
    QString basePrice;
    bool haveAnimation = false;
};
