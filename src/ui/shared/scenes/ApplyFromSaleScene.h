#pragma once

#include <QString>

#include "platform/foundation/Money.h"

// The after-sale application for one bought item: the entry that asks whether the goods arrived. The
// six inputs travel unchanged into the application the shopper sends.
struct ApplyFromSaleScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPApplyFromSaleViewController";
    QString orderId;
    QString productId;
    QString skuHash;
    platform::Money allPrice;  // the line total paid
    QString countStr;
    QString telPhone;  // the order's contact phone
};
