#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// One line of an order as /order/detail answers it: a bought product with its variant, count, prices
// and add-on offer. The order screens show the lines, price their postage, pay and buy them again,
// review them and claim after-sale service for them.
//
// Texts are kept as the store sent them (a number keeps its decimal text); a JSON null or a missing key
// leaves a text empty, so that no stand-in text is shown or sent back (as a SKU description or a
// contact phone). Amounts are whole fen, read exactly from their decimal text.
class RPIndentDetailsEntity {
public:
    static RPIndentDetailsEntity indentDetailsModelWithDic(const platform::Value &dic);

    QString productId;
    QString addressId;
    QString basePrice;
    QString count;
    QString createTime;  // ms since 1970
    QString imageUrl;
    QString isDeleted;
    QString isComment;
    QString marketPrice;  // never filled: the unit price is `market`
    QString orderId;
    QString orderby;
    QString skuHash;
    QString skuProps;
    QString title;
    QString totalCount;
    QString totalPage;
    QString updateTime;
    QString vendorId;
    QString isBackapp;
    QString skuDesc;
    qint64 market = 0;     // fen: the unit price, from `marketPrice`
    qint64 allPrice = 0;   // fen: the line's amount
    qint64 postPrice = 0;  // fen: the line's freight
    bool isFlash = false;
    qint64 plusType = 0;  // the add-on offer's kind; 0 or less: none
    QString plusAllPrice;
    QString plusTitle;
    qint64 plusPrice = 0;  // fen: the add-on offer's discount
    QString plusDesc;
    qint64 orderPlusPrice = 0;  // fen
};
