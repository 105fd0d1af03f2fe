#pragma once

#include <QString>

#include <memory>

#include "account/PickerSheet.h"
#include "account/RPMyBirthViewDelegate.h"

namespace platform {
class DatePicker;
}

// The birthday sheet: a date picker in the Chinese locale that goes no later than the moment the
// sheet was made. "确定" reports the date as year, month and day, as "yyyy年MM月dd日" and as an age in
// whole years of 365 days up to the start of today (so the leap days passed may count one year more
// than the calendar would).
class RPMyBirthView : public PickerSheet {
public:
    static std::shared_ptr<RPMyBirthView> make(const QRectF &frame);
    explicit RPMyBirthView(const QRectF &frame);

    void confirm() override;

    std::shared_ptr<platform::DatePicker> datePicker;
    qint64 year = 0;
    qint64 month = 0;
    qint64 day = 0;
    qint64 age = 0;
    QString birthStr;
    std::weak_ptr<RPMyBirthViewDelegate> delegate;
};
