#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// One product line of an order as the order calls send it (/order/postprice, /order/add/v3,
// /order/add): a dictionary of texts whose keys depend on the screen that builds it. The screens fill
// the fields from their own records and the session's and send `toValue` of their variant.
struct OrderLineParameters {
    enum class Variant {
        ServerCart,     // 17 keys with `level` "2"; a field that is null leaves its key out
        DeviceCart,     // 13 keys: no skuDesc, level, isBackapp or marketPrice
        BuyNow,         // 17 keys: the note (`description`) and `deviceId` from the start
        ExistingOrder,  // productId, count, postPrice, allPrice, vendorId, skuProps: pricing an order made
    };

    // The session's (Session::token() and userId()), which every variant but ExistingOrder sends first.
    QString token;
    QString userId;
    QString productId;
    QString imageUrl;
    QString title;
    QString skuProps;
    QString count;
    QString postPrice;
    QString allPrice;  // the line's total: lineTotal(price, count, postPrice)
    QString addressId;
    QString vendorId;
    QString isFlash;  // "1" or "0"
    QString skuDesc;
    QString plusType = QStringLiteral("1");
    QString isBackapp;
    QString marketPrice;
    QString description;  // the order's note
    QString deviceId;

    platform::Value toValue(Variant variant) const;

    // postPrice + price × count as the store prices a line: exact, with two decimals ("59" × 2 + "10"
    // is "128.00"); "" when the price or the freight is not an amount, or the total does not fit in
    // whole fen.
    static QString lineTotal(const QString &price, qint64 count, const QString &postPrice);

    // The lines as the creation call sends them: the address, the note and the device (`deviceId`) on
    // every line (`firstLineOnly`: on the first, as buy now sends it), and on the first line
    // `requestId`, the purchase's idempotency key (PurchaseKey).
    static platform::Value forCreation(platform::Value lines, const QString &addressId, const QString &note,
                                       const QString &deviceId, const QString &requestId, bool firstLineOnly);
};
