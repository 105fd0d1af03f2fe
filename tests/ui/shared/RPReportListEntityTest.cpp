/*
 * Checks how a report list record turns a server item into display fields. The main rule tested is
 * the day line: the date is written as yyyy-MM-dd, followed by three spaces and the weekday name.
 * English and Chinese locales both give Chinese weekday names, while other languages keep their
 * own. A scoped guard sets the default locale for each case and restores the earlier one
 * afterwards. Other tests check that numbers come back as text and which type and praise values
 * count as a product report or as praised.
 */
#include "ui/shared/records/RPReportListEntity.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include "ui/shared/records/RecordFields.h"

using platform::Value;

namespace {

// Noon of a local day, so that the day is the same in every time zone the tests run in.
qint64 localNoon(int year, int month, int day)
{
    // Local time, so the day read back by dayText matches the QDate that was given.
    return QDateTime(QDate(year, month, day), QTime(12, 0)).toMSecsSinceEpoch();
}

class LocaleScope {
public:
    // m_saved is built before this body runs, so it holds the previous default locale, not the new
    // one.
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    // Restores the default even when an expectation fails mid-loop, so later cases and tests see
    // the original locale.
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST(RPReportListEntity, DayTextJoinsTheCalendarDateAndTheWeekdayInChinese)
{
    struct Case {
        const char *name;
        QLocale locale;
        QDate day;
        const char *text;
    };
    const Case cases[] = {
        {"English names become Chinese", QLocale(QLocale::English), QDate(2016, 3, 14),
         "2016-03-14   星期一"},
        {"Sunday", QLocale(QLocale::English), QDate(2016, 3, 20), "2016-03-20   星期日"},
        {"a Chinese device says it itself", QLocale(QLocale::Chinese, QLocale::China), QDate(2016, 3, 16),
         "2016-03-16   星期三"},
        {"other languages stay", QLocale(QLocale::German), QDate(2016, 3, 18), "2016-03-18   Freitag"},
        // The last days of December belong to the next year when weeks are counted.
        {"the calendar year at the turn of the year", QLocale(QLocale::English), QDate(2018, 12, 31),
         "2018-12-31   星期一"},
        {"and before it", QLocale(QLocale::English), QDate(2016, 1, 2), "2016-01-02   星期六"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const LocaleScope locale(c.locale);
        const qint64 noon = localNoon(c.day.year(), c.day.month(), c.day.day());
        EXPECT_EQ(RPReportListEntity::dayText(noon), QString::fromUtf8(c.text));
        // dayText also accepts the millisecond time as decimal text and gives the same line.
        EXPECT_EQ(RPReportListEntity::dayText(QString::number(noon)), QString::fromUtf8(c.text))
            << "the time as text";
    }
}

TEST(RPReportListEntity, TakesTheItemAsSentAndNumbersAsTheirText)
{
    const LocaleScope locale{QLocale(QLocale::English)};
    RPReportListEntity report;
    report.initWithDictionary(Value::Object{{"dailyId", 88},
                                            {"bgImg", "http://s/88.jpg"},
                                            {"title", "春日穿搭"},
                                            {"upTime", localNoon(2016, 3, 14)},
                                            {"type", 1},
                                            {"isPraise", 0},
                                            {"praiseCount", 12}});
    // Numeric ids and counts are stored as their decimal text, e.g. 88 becomes "88".
    EXPECT_EQ(report.dailyId, "88");
    EXPECT_EQ(report.bgImg, "http://s/88.jpg");
    EXPECT_EQ(report.title, QStringLiteral("春日穿搭"));
    // upTime holds the formatted day line, not the raw milliseconds.
    EXPECT_EQ(report.upTime, QStringLiteral("2016-03-14   星期一"));
    EXPECT_EQ(report.praiseCount, "12");
    EXPECT_TRUE(report.isProductReport());
    EXPECT_FALSE(report.isPraised());
    // The fade flag starts false and is not taken from the item.
    EXPECT_FALSE(report.haveAnimation);
}

TEST(RPReportListEntity, OnlyTypeOneIsAProductReportAndAnyNonZeroCountsAsPraised)
{
    struct Case {
        Value value;
        bool product;
        bool praised;
    };
    // The same value feeds both "type" and "isPraise": only 1 or "1" makes a product report, while
    // any non-zero value such as 2 counts as praised; "0", empty text, null and a missing key
    // count as neither.
    const Case cases[] = {{1, true, true},     {"1", true, true},       {2, false, true},
                          {"0", false, false}, {Value(), false, false}, {Value::null(), false, false},
                          {"", false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toJson().toStdString());
        RPReportListEntity report;
        report.initWithDictionary(Value::Object{{"type", c.value}, {"isPraise", c.value}});
        EXPECT_EQ(report.isProductReport(), c.product);
        EXPECT_EQ(report.isPraised(), c.praised);
    }
}

}  // namespace
