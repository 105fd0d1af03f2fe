#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// One daily report of the report list. The report screens it opens keep it as the report they came
// from and write a praise change into it, so the list shows the new state when the shopper goes back.
class RPReportListEntity {
public:
    QString dailyId;
    QString bgImg;
    QString title;
    // The day of the report: "2018-12-31   星期一"; kept, not shown by the list.
    QString upTime;
    // "1": a report made of products; anything else: an article.
    QString type;
    // Praised by this shopper when its integer value is not 0; "1" or "0" after a praise change.
    QString isPraise;
    QString praiseCount;
    // The row's picture has faded in once for this record.
    bool haveAnimation = false;

    void initWithDictionary(const platform::Value &dic);

    bool isProductReport() const;
    bool isPraised() const;

    // The calendar day of a server time in milliseconds, three blanks and its weekday in the device's
    // locale, English weekday names given in Chinese.
    static QString dayText(const platform::Value &milliseconds);
};
