#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "platform/foundation/Money.h"

// The payment PurchaseCalls::preparePayment posts to /order/paypre: one entry per order line with its
// `token`, `productId`, `skuProps`, `buyMax` (the line's count), `isFlash`, `allPrice` and `postPrice`;
// the first entry also carries what concerns the whole payment: `userId`, `amount` (in whole fen),
// `orderPlusPrice` ("%0.2f"), `channel`, `subject`, `client_ip` (the user default `MyIP`) and, once the
// order exists, `orderId`, `orderSn` and `order_no` (the order number cut to its first 20 characters).
// A text that is null, or an amount that is none, leaves its key out. The amounts are written as the
// variant writes them, by PurchaseCalls::paymentBody.
struct PayPreParameters {
    enum class Variant {
        // The confirmation screens: the subject is every line's title, joined by ","; a line's amount
        // goes with two decimals ("128.00"), its postage as the number it is ("10").
        Checkout,
        // An order made before (order detail, the pay screen): the subject is the first title; a line's
        // amount and postage go as the numbers they are ("20", "19.9").
        PayAgain,
    };
    struct Line {
        QString productId;
        QString skuProps;
        QString count;
        QString isFlash;  // "1" or "0"
        platform::Money allPrice;
        platform::Money postPrice;
        QString title;
    };

    std::vector<Line> lines;
    platform::Money amount;                         // the amount to pay
    std::optional<platform::Money> orderPlusPrice;  // the add-on discount
    std::optional<platform::Money> plusAllPrice;    // buy now sends the amount to pay under this key too
    QString channel;                                // "alipay", "wx" or "upacp"
    QString orderId;
    QString orderSn;

    // The order number as payment carries it: its first 20 characters.
    static QString orderNo(const QString &orderSn);
};
