#pragma once

#include <QString>
#include <QStringList>

#include "platform/foundation/Value.h"

// One entry of the order lists: an order in the all-orders, awaiting-payment and invalid-order lists,
// one bought item of an order in the review lists. Texts are kept as the store sent them (a number keeps
// its decimal text); a JSON null or a missing key leaves a text empty. Amounts are whole fen.
class RPMyIndentEntity {
public:
    // The order states of `orderType`.
    enum State : qint64 {
        AwaitingPayment = 0,
        AwaitingReceipt = 1,
        AwaitingReview = 2,
        Completed = 3,
        AfterSale = 4,
        Refunded = 5,
        Cancelled = 6,
        OffShelf = 67,  // and above: an order whose goods were taken off the shelves
    };

    static RPMyIndentEntity myIndentEntityWithDic(const platform::Value &dic);
    // The name of a state from 0 to 6 ("待支付" ... "已取消"); empty for any other number.
    static QString typeNameFor(qint64 orderType);
    // An order number as the rows show it: its last 12 characters.
    static QString shownOrderSn(const QString &orderSn);

    QString mobilephone;
    qint64 orderType = 0;
    QString typeName;
    QString orderSn;
    QString orderId;
    QString addressId;
    QString imageUrl;
    QString productId;
    QString title;
    QString tmsCode;
    QString tmsCom;
    QString number;
    QString updateTime;
    QString price;       // the order's total as sent (from `allPrice`)
    QString createTime;  // ms since 1970
    QString payType;
    bool isFlash = false;
    QStringList imageUrlArray;  // the pictures of the order's lines, one per line
    QString skuDesc;
    QString skuHash;
    QString shopCount;  // from `count`
    qint64 level = 0;
    qint64 isBackapp = 0;
    QString plusType;
    QString plusAllPrice;
    QString plusTitle;
    QString plusPrice;
    QString plusDesc;
    qint64 allPricet = 0;  // fen: the order's total, or in the review lists the line's
    qint64 postPrice = 0;  // fen
};
