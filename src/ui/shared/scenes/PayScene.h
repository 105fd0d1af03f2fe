#pragma once

#include <QString>

// Paying an order that exists already, given its id, its number, its delivery address and the amount
// to show (yuan, as the order lists write it).
struct PayScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPPayViewController";
    QString orderId;
    QString addressId;
    QString orderSnStr;
    QString allPrice;
};
