#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// One product of a report made of products, as its numbered row shows it.
class RPRepoet2model {
public:
    QString productId;
    QString imageUrl;
    QString marketPrice;
    QString title;
    // The editor's words on the product.
    QString recommend;
    // How many people bought it.
    QString praiseCount;
    QString basePrice;
    QString buyMax;
    QString number;  // not filled
    // The postage; a number value of 0 shows the free-shipping badge.
    QString postPrice;
    bool isPlus = false;         // not filled
    bool haveAnimation = false;  // not filled

    // Fills the record from one item of the report's `productList`.
    void initWithDictionary(const platform::Value &dic);

    bool shipsFree() const;
};
