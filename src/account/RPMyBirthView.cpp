/*
 * Builds the birthday sheet on top of PickerSheet and turns the picked date into the values its
 * delegate receives. make runs buildPanel first, then places the date picker in pickerFrame()
 * inside baseView. confirm reads the picker, stores the fields, then tells the delegate.
 */
#include "account/RPMyBirthView.h"

#include <QDateTime>

#include <utility>

#include "platform/foundation/Clock.h"
#include "platform/ui/DatePicker.h"

std::shared_ptr<RPMyBirthView> RPMyBirthView::make(const QRectF &frame)
{
    auto sheet = platform::makeView<RPMyBirthView>(frame);
    sheet->buildPanel();
    sheet->datePicker = platform::makeView<platform::DatePicker>(sheet->pickerFrame());
    sheet->datePicker->setBackgroundColor(Qt::white);
    sheet->datePicker->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    sheet->datePicker->setMaximumDate(today());
    sheet->datePicker->setDate(today());
    sheet->baseView->addSubview(sheet->datePicker);
    return sheet;
}

RPMyBirthView::RPMyBirthView(const QRectF &frame) : PickerSheet(frame) {}

QDate RPMyBirthView::today()
{
    // Wall time multiplied by 1000 gives the milliseconds that QDateTime expects. The date is
    // taken in local time.
    return QDateTime::fromMSecsSinceEpoch(qint64(platform::Clock::shared().wallTime() * 1000)).date();
}

qint64 RPMyBirthView::ageOn(const QDate &birth, const QDate &day)
{
    // Compares (month, day) pairs. Someone born 2000-05-10 is 24 − 1 = 23 on 2024-03-01, because
    // (3,1) < (5,10), and 24 on 2024-05-10.
    const bool birthdayToCome = std::pair(day.month(), day.day()) < std::pair(birth.month(), birth.day());
    return day.year() - birth.year() - (birthdayToCome ? 1 : 0);
}

void RPMyBirthView::confirm()
{
    const QDate date = datePicker->date();
    year = date.year();
    month = date.month();
    day = date.day();
    birthStr = date.toString(QStringLiteral("yyyy年MM月dd日"));
    age = ageOn(date, today());
    // The delegate is held weakly. If it is gone, the values stay on the sheet but no one is told.
    if (const auto receiver = delegate.lock()) receiver->transferAge(age, year, month, day, birthStr);
}
