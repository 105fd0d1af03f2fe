#pragma once

#include <QString>
#include <QStringList>

#include "platform/foundation/Value.h"

// One order of the awaiting-receipt list: its pictures, the title of a single product, its times and
// total, and its parcel once the store has sent it. Texts are kept as the store sent them; a JSON null
// or a missing key leaves one empty.
class RPWaitForPostModel {
public:
    static RPWaitForPostModel modelWithDic(const platform::Value &dic);

    QStringList imageUrlArray;
    QString tilte;
    QString createTime;  // "yyyy-MM-dd HH:mm:ss"
    QString addressId;
    QString orderId;
    qint64 allPrice = 0;  // fen
    QString orderSn;
    QString count;
    QString payType;
    QString skuDesc;
    QString tms_code;
    QString tms_com_name;
    QString tms_send_time;  // "yyyy-MM-dd HH:mm:ss"
};
