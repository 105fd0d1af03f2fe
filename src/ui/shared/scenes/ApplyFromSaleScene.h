#pragma once

#include <QString>

// The after-sale application for one bought item: the entry that asks whether the goods arrived. The
// six inputs travel unchanged into the application the shopper sends.
struct ApplyFromSaleScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPApplyFromSaleViewController";
    QString orderId;
    QString productId;
    QString skuHash;
    float allPrice;  // the line total paid, in yuan
    QString countStr;
    QString telPhone;  // the order's contact phone
};
