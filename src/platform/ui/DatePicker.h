#pragma once

#include <QDate>
#include <QLocale>

#include <memory>
#include <optional>

#include "platform/ui/ActionList.h"
#include "platform/ui/View.h"

namespace platform {

class PickerView;

// A date picker in date mode: year, month and day columns (in the Chinese locale "2016年", "5月",
// "20日"; elsewhere the numbers). The date stays between the earliest and latest dates when set: a
// column turned past either comes back to it. Every date the shopper settles on is sent to the
// value-changed actions; dates set from code are not.
class DatePicker : public View {
public:
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2100;

    explicit DatePicker(const QRectF &frame = QRectF());
    ~DatePicker() override;

    QDate date() const;
    void setDate(const QDate &date, bool animated = false);
    std::optional<QDate> minimumDate() const;
    void setMinimumDate(const std::optional<QDate> &date);
    std::optional<QDate> maximumDate() const;
    void setMaximumDate(const std::optional<QDate> &date);
    QLocale locale() const;
    void setLocale(const QLocale &locale);

    // An action added with an owner runs only while the owner lives.
    void addValueChangedAction(const std::weak_ptr<const void> &owner,
                               std::function<void(DatePicker &)> action);
    void addValueChangedAction(std::function<void(DatePicker &)> action);

    // The wheel inside (tests turn its columns: 0 year, 1 month, 2 day).
    const std::shared_ptr<PickerView> &pickerView() const;

    void layoutSubviews() override;

private:
    struct Columns;

    QDate clamped(const QDate &date) const;
    int firstYear() const;
    int lastYear() const;
    void showDate(bool animated);
    void columnSettled();

    QDate m_date;
    std::optional<QDate> m_minimum;
    std::optional<QDate> m_maximum;
    QLocale m_locale;
    std::shared_ptr<PickerView> m_picker;
    std::shared_ptr<Columns> m_columns;
    ActionList<DatePicker &> m_actions;
};

}  // namespace platform
