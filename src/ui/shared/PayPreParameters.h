#pragma once

#include <QString>

#include <vector>

// The payment PurchaseCalls::preparePayment posts to /order/paypre: one entry per order line with its
// `token`, `productId`, `skuProps`, `buyMax` (the line's count), `isFlash`, `allPrice` and `postPrice`;
// the first entry also carries what concerns the whole payment: `userId`, `amount` (in whole fen),
// `orderPlusPrice`
// ("%0.2f"), `channel`, `subject`, `client_ip` (the user default `MyIP`) and, once the order exists,
// `orderId`, `orderSn` and `order_no` (the order number cut to its first 20 characters). A field that
// is null leaves its key out.
struct PayPreParameters {
    enum class Variant {
        Checkout,  // the confirmation screens: the subject is every line's title, joined by ","
        PayAgain,  // an order made before (order detail, the pay screen): the subject is the first title
    };
    struct Line {
        QString productId;
        QString skuProps;
        QString count;
        QString isFlash;  // "1" or "0"
        QString allPrice;
        QString postPrice;
        QString title;
    };

    std::vector<Line> lines;
    QString amount;          // the amount to pay, in yuan as the store wrote it ("88.5", "128.00")
    QString orderPlusPrice;  // the add-on discount, in yuan
    QString plusAllPrice;    // buy now sends the amount to pay under this key too
    QString channel;         // "alipay", "wx" or "upacp"
    QString orderId;
    QString orderSn;

    // The order number as payment carries it: its first 20 characters.
    static QString orderNo(const QString &orderSn);
};
