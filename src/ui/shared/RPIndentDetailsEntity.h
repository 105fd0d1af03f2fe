#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"

// One line of an order, from an item of /order/detail's `result`: the product bought with its
// variant, count, prices and add-on offer. The order screens show and resend it, and the after-sale
// picker hands it to an application. A JSON null reads as the marker "返回是NULL" (a text field shows
// it, a number reads it as 0); a missing key leaves a text empty and a number 0.
class RPIndentDetailsEntity {
public:
    static std::shared_ptr<RPIndentDetailsEntity> indentDetailsModelWithDic(const platform::Value &dic);

    QString productId;
    QString addressId;
    QString basePrice;
    QString count;
    QString createTime;
    QString imageUrl;
    QString isDeleted;
    QString isComment;
    QString marketPrice;  // never filled: the key feeds `market`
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
    float market = 0;  // the unit price shown, from `marketPrice`
    float allPrice = 0;
    float postPrice = 0;
    bool isFlash = false;
    qint64 plusType = 0;
    QString plusAllPrice;
    QString plusTitle;
    double plusPrice = 0;
    QString plusDesc;
    float orderPlusPrice = 0;
};
