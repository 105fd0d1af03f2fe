#pragma once

#include <QDate>
#include <QString>

#include <memory>

#include "account/PickerSheet.h"
#include "account/RPMyBirthViewDelegate.h"

namespace platform {
class DatePicker;
}

// The birthday sheet: a date picker in the Chinese locale that goes no later than the moment the
// sheet was made. "确定" reports the date as year, month and day, as "yyyy年MM月dd日" and as the age
// on the calendar today.
class RPMyBirthView : public PickerSheet {
public:
    static std::shared_ptr<RPMyBirthView> make(const QRectF &frame);
    // The day on the clock the app runs on.
    static QDate today();
    // Whole calendar years from `birth` to `day`: one less while this year's birthday is still to
    // come (a 29 February birthday comes on 1 March in other years).
    static qint64 ageOn(const QDate &birth, const QDate &day);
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
