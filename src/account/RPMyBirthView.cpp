#include "account/RPMyBirthView.h"

#include <QDateTime>

#include <cmath>

#include "platform/foundation/Clock.h"
#include "platform/ui/DatePicker.h"

namespace {

QDate today()
{
    return QDateTime::fromMSecsSinceEpoch(qint64(platform::Clock::shared().wallTime() * 1000)).date();
}

}  // namespace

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

void RPMyBirthView::confirm()
{
    const QDate date = datePicker->date();
    year = date.year();
    month = date.month();
    day = date.day();
    birthStr = date.toString(QStringLiteral("yyyy年MM月dd日"));
    // Counted in years of 365 days from the chosen day to the start of today.
    const double days = double(date.daysTo(today()));
    age = qint64(std::floor(float(days / 365.0)));
    if (const auto receiver = delegate.lock()) receiver->transferAge(age, year, month, day, birthStr);
}
