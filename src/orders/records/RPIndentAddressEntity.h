#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// The delivery address of an order as /order/detail answers it. Every field is kept as the store sent
// it; a JSON null or a missing key leaves it empty, so that no stand-in text becomes the order's contact
// phone.
class RPIndentAddressEntity {
public:
    static RPIndentAddressEntity indentAddressEntityWithDic(const platform::Value &dic);

    QString mobilephone;
    QString addressId;
    QString province;
    QString city;
    QString district;
    QString addresss;
    QString createTime;
    QString currentPage;
    QString descriptions;  // from `description`
    QString isDefault;
    QString isDeleted;
    QString number;
    QString offset;
    QString orderby;
    QString postCode;
    QString telephone;
    QString updateTime;
    QString endIndex;  // never filled
    QString userId;
    QString userName;
};
