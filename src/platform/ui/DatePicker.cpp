/*
 * Shows a date as year, month and day columns of a PickerView and keeps m_date within optional
 * minimum and maximum dates. The nested Columns object is both data source and delegate of the
 * picker and reads its owner's state. When any column settles, columnSettled rebuilds the date
 * from the three selected rows, clamps it, shows it again and notifies the registered actions.
 * Changing the range, locale or date from code reloads and reselects rows without notifying.
 */
#include "platform/ui/DatePicker.h"

#include <QDateTime>

#include <algorithm>

#include "platform/foundation/Clock.h"
#include "platform/ui/PickerView.h"

namespace platform {

namespace {

constexpr double kYearWidth = 100;
constexpr double kMonthDayWidth = 70;
enum Component { Year, Month, Day };

}  // namespace

// The picker's data source and delegate: the three columns of the date.
struct DatePicker::Columns : PickerViewDataSource, PickerViewDelegate {
    explicit Columns(DatePicker &owner) : owner(owner) {}

    int numberOfComponents(PickerView &) override { return 3; }
    int numberOfRows(PickerView &, int component) override
    {
        switch (component) {
            case Year:
                // Inclusive span: years 2000 to 2030 give 31 rows.
                return owner.lastYear() - owner.firstYear() + 1;
            case Month:
                return 12;
            default:
                // Depends on the month of m_date, which is why showDate reloads this column before
                // selecting rows.
                return owner.m_date.daysInMonth();
        }
    }
    QString titleForRow(PickerView &, int row, int component) override
    {
        const bool chinese = owner.m_locale.language() == QLocale::Chinese;
        // Year rows are offset from firstYear; month and day rows are 0-based for 1-based values.
        const int value = component == Year ? owner.firstYear() + row : row + 1;
        static const char *const suffixes[] = {"年", "月", "日"};
        // The column's suffix is added only when the locale's language is Chinese.
        return QString::number(value) + (chinese ? QString::fromUtf8(suffixes[component]) : QString());
    }
    double widthForComponent(PickerView &, int component) override
    {
        return component == Year ? kYearWidth : kMonthDayWidth;
    }
    // A settle in any column recomputes the date from all three.
    void didSelectRow(PickerView &, int, int) override { owner.columnSettled(); }

    DatePicker &owner;
};

DatePicker::DatePicker(const QRectF &frame)
    : View(frame),
      m_date(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(Clock::shared().wallTime() * 1000)).date()),
      m_picker(makeView<PickerView>(QRectF(QPointF(), frame.size()))),
      m_columns(std::make_shared<Columns>(*this))
{
    m_picker->setDataSource(m_columns);
    m_picker->setDelegate(m_columns);
    addSubview(m_picker);
    showDate(false);
}

DatePicker::~DatePicker() = default;

QDate DatePicker::date() const { return m_date; }

void DatePicker::setDate(const QDate &date, bool animated)
{
    // An invalid date is ignored, keeping the current one.
    if (!date.isValid()) return;
    m_date = clamped(date);
    showDate(animated);
}

std::optional<QDate> DatePicker::minimumDate() const { return m_minimum; }

void DatePicker::setMinimumDate(const std::optional<QDate> &date)
{
    m_minimum = date;
    // The date is clamped before the columns reload because the year rows depend on the bounds; no
    // action is sent even if the date moves.
    m_date = clamped(m_date);
    m_picker->reloadAllComponents();
    showDate(false);
}

std::optional<QDate> DatePicker::maximumDate() const { return m_maximum; }

void DatePicker::setMaximumDate(const std::optional<QDate> &date)
{
    m_maximum = date;
    m_date = clamped(m_date);
    m_picker->reloadAllComponents();
    showDate(false);
}

QLocale DatePicker::locale() const { return m_locale; }

void DatePicker::setLocale(const QLocale &locale)
{
    m_locale = locale;
    m_picker->reloadAllComponents();
    showDate(false);
}

void DatePicker::addValueChangedAction(const std::weak_ptr<const void> &owner,
                                       std::function<void(DatePicker &)> action)
{
    m_actions.add(owner, std::move(action));
}

void DatePicker::addValueChangedAction(std::function<void(DatePicker &)> action)
{
    m_actions.add(std::move(action));
}

const std::shared_ptr<PickerView> &DatePicker::pickerView() const { return m_picker; }

void DatePicker::layoutSubviews() { m_picker->setFrame(QRectF(QPointF(), bounds().size())); }

QDate DatePicker::clamped(const QDate &date) const
{
    QDate result = date;
    if (m_minimum && result < *m_minimum) result = *m_minimum;
    if (m_maximum && result > *m_maximum) result = *m_maximum;
    return result;
}

int DatePicker::firstYear() const
{
    // Without a minimum, the years start at kFirstYear, or earlier if the date is earlier, so the
    // current year always has a row.
    return m_minimum ? m_minimum->year() : std::min(kFirstYear, m_date.year());
}

int DatePicker::lastYear() const
{
    return m_maximum ? m_maximum->year() : std::max(kLastYear, m_date.year());
}

void DatePicker::showDate(bool animated)
{
    // The day column is reloaded first, so its rows match the month before the day row is
    // selected.
    m_picker->reloadComponent(Day);
    m_picker->selectRow(m_date.year() - firstYear(), Year, animated);
    m_picker->selectRow(m_date.month() - 1, Month, animated);
    m_picker->selectRow(m_date.day() - 1, Day, animated);
}

void DatePicker::columnSettled()
{
    // Holds a strong reference, when one exists, for the rest of the call, since the actions may
    // release the date picker.
    auto alive = weak_from_this().lock();
    const int year = firstYear() + m_picker->selectedRow(Year);
    const int month = m_picker->selectedRow(Month) + 1;
    // Caps the day at the month's length, so a selected 31 with February 2023 becomes 28.
    const int day = std::min(m_picker->selectedRow(Day) + 1, QDate(year, month, 1).daysInMonth());
    const QDate chosen(year, month, day);
    const QDate date = clamped(chosen);
    m_date = date;
    // Back within range, and a day column as long as the month.
    showDate(date != chosen);
    // Actions are sent on every settle, even when the date is unchanged.
    m_actions.send(*this);
}

}  // namespace platform
