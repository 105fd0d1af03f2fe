/*
 * Checks DatePicker through its PickerView, whose components 0, 1 and 2 are year, month and day.
 * SetUp uses a Chinese locale, a latest date of 2016-05-20 and a start date of 1990-01-31. Each
 * date the value-changed action reports is appended to reported, and the manual clock holds any
 * wheel movement until a test advances it. title() reads the Label a row shows.
 */
#include "platform/ui/DatePicker.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"

using namespace platform;

namespace {

class DatePickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::shared().setManual(true);
        picker = makeView<DatePicker>(QRectF(0, 0, 320, 216));
        picker->setLocale(QLocale(QLocale::Chinese, QLocale::China));
        picker->setMaximumDate(QDate(2016, 5, 20));
        picker->setDate(QDate(1990, 1, 31));
        picker->addValueChangedAction([this](DatePicker &p) { reported.push_back(p.date()); });
        picker->layoutIfNeeded();
    }

    QString title(int row, int component)
    {
        const auto view = picker->pickerView()->viewForRow(row, component);
        // viewForRow can give no view, in which case title is empty.
        return view ? std::static_pointer_cast<Label>(view)->text() : QString();
    }

    std::shared_ptr<DatePicker> picker;
    std::vector<QDate> reported;
};

TEST_F(DatePickerTest, ColumnsShowTheDateInChinese)
{
    const auto wheel = picker->pickerView();
    EXPECT_EQ(title(wheel->selectedRow(0), 0), "1990年");
    EXPECT_EQ(title(wheel->selectedRow(1), 1), "1月");
    EXPECT_EQ(title(wheel->selectedRow(2), 2), "31日");
    EXPECT_EQ(wheel->numberOfRows(0), 2016 - DatePicker::kFirstYear + 1) << "no year after the latest date";
}

TEST_F(DatePickerTest, TurningAColumnReportsTheNewDate)
{
    // settleOnRow(row, component): row 1 of the month column is February, which has 28 days in
    // 1990.
    picker->pickerView()->settleOnRow(1, 1);  // February 1990: the 31st becomes the 28th
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], QDate(1990, 2, 28));
    EXPECT_EQ(picker->pickerView()->numberOfRows(2), 28);
    // Rows are zero-based, so day 28 is row 27.
    EXPECT_EQ(picker->pickerView()->selectedRow(2), 27);
}

TEST_F(DatePickerTest, ADateAfterTheLatestComesBack)
{
    const auto wheel = picker->pickerView();
    // Year rows count from kFirstYear, so this row is 2016.
    wheel->settleOnRow(2016 - DatePicker::kFirstYear, 0);  // 2016-01-31 is allowed
    EXPECT_EQ(picker->date(), QDate(2016, 1, 31));
    wheel->settleOnRow(11, 1);  // December 2016 is not
    EXPECT_EQ(picker->date(), QDate(2016, 5, 20));
    EXPECT_EQ(reported.back(), QDate(2016, 5, 20));
    Clock::shared().advance(1);
    // Once the clock runs, the wheels turn back to May (row 4) and the 20th (row 19).
    EXPECT_EQ(wheel->selectedRow(1), 4);
    EXPECT_EQ(wheel->selectedRow(2), 19);
}

TEST_F(DatePickerTest, DatesFromCodeStayInRangeAndAreNotReported)
{
    picker->setDate(QDate(2020, 1, 1));
    // A date from code is clamped to the latest date without calling the value-changed action.
    EXPECT_EQ(picker->date(), QDate(2016, 5, 20));
    EXPECT_TRUE(reported.empty());
}

}  // namespace
