#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"

// The profile summary of the personal centre and of profile editing, from the `result` of
// /listProfile/v3 or /listProfile. A null value reads "返回是NULL"; a missing key leaves its field
// empty. The three order counters are kept as sent, though the personal centre takes the reply's
// top-level ones.
class RPMyInfoEntity {
public:
    static std::shared_ptr<RPMyInfoEntity> rpMyInfoEntityWithDic(const platform::Value &dic);

    QString imageUrl;
    QString screenName;
    QString mobilephone;
    QString gender;
    QString birthYear;
    QString birthMonth;
    QString birthDay;
    QString province;
    QString city;
    QString district;
    QString number;
    // The integer value of `addressId`: 0 when missing, null or not a number.
    qint64 addressId = 0;
    QString waitOrderCounts;
    QString wpayOrderCounts;
    QString wcomOrderCounts;
};
