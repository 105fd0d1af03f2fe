/*
 * Checks the MyTool helpers against fixed tables of inputs and expected results. The areas covered
 * are the device code chosen from the configured machine name and the note logged for unknown
 * names, the mobile-number check, date text in the current time zone, today's date from the shared
 * clock, the star sign for a month and day, the shortest decimal text of a float, the IP address,
 * button colours and the device identifier. Tests that change process-wide state (logging rules,
 * settings, TZ, the manual clock) put it back before they end. Each table row streams its input
 * into the failure message so a failing row names itself.
 */
#include "ui/base/MyTool.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkInterface>
#include <QTemporaryDir>

#include <ctime>

#include "platform/foundation/Clock.h"
#include "platform/services/DeviceIdentifier.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"

#include "support/LogCapture.h"
#include "support/Printers.h"

namespace {

// Sets the process's time zone for one test and puts the old one back.
class ScopedTimeZone {
public:
    // m_had is kept apart from m_old because qgetenv returns an empty array both for an unset TZ
    // and for one set to empty text. The destructor uses it to unset TZ again rather than leave it
    // set to empty.
    explicit ScopedTimeZone(const char *zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // tzset makes the C library read TZ again, so local-time conversions in the code under
        // test see the new zone at once. The destructor calls it for the same reason after
        // restoring the old value.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_had) {
            qputenv("TZ", m_old);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

// Every call starts from the default settings, so consecutive rows differ only in the machine
// name; setCurrent replaces the process-wide settings.
void setMachineName(const QString &machineName)
{
    platform::Settings settings = platform::Settings::defaults();
    settings.device.machineName = machineName;
    platform::Settings::setCurrent(settings);
}

TEST(MyToolTest, DeviceVersionMapsTheMachineNameAndNotesUnknownDevices)
{
    // Several machine names share one code, for example the three 3,x names all give 10. Every
    // name outside the table, the empty name included, gives 111, but only the rows flagged noted
    // expect the note to be logged; the others must stay silent.
    const struct {
        const char *machine;
        const char *code;
        bool noted;
    } cases[] = {
        {"iPhone3,1", "10", false},  {"iPhone3,2", "10", false},  {"iPhone3,3", "10", false},
        {"iPhone4,1", "11", false},  {"iPhone5,1", "12", false},  {"iPhone5,2", "12", false},
        {"iPhone6,1", "13", false},  {"iPhone6,2", "13", false},  {"iPhone7,2", "14", false},
        {"iPhone7,1", "16", false},  {"iPhone8,2", "17", false},  {"iPhone8,1", "15", false},
        {"iPhone5,3", "10", false},  {"iPhone5,4", "10", false},  {"iPod5,1", "111", false},
        {"iPhone3,4", "111", false}, {"iPhone6,3", "111", false}, {"iPad4,1", "111", true},
        {"x86_64", "111", true},     {"", "111", true},
    };
    // The note is a routine message, logged only where debugging of its area is on.
    QLoggingCategory::setFilterRules(QStringLiteral("ruva.services.debug=true"));
    for (const auto &c : cases) {
        setMachineName(QLatin1String(c.machine));
        // A new capture for each row, so each row is checked only against the messages of its own
        // call.
        const LogCapture log;
        const QString code = MyTool::deviceVersion();

        EXPECT_EQ(code, QLatin1String(c.code)) << c.machine;
        const QString note =
            QStringLiteral("+++++++++ NOTE: Unknown device type: %1").arg(QLatin1String(c.machine));
        // The expected list holds exactly one note or none, so a repeated or extra message fails
        // the row as well.
        EXPECT_EQ(log.messages(), c.noted ? QStringList{note} : QStringList{}) << c.machine;
    }
    // These resets still run when an EXPECT above failed, because EXPECT does not leave the test.
    QLoggingCategory::setFilterRules(QString());
    platform::Settings::setCurrent(platform::Settings::defaults());
}

TEST(MyToolTest, IsValidateMobileMatchesTheWholeText)
{
    // Accepted: eleven digits beginning 13, 14, 15, 17 or 18, plus the two twelve-digit rows.
    // Refused: beginnings 12, 16, 19 or 2, ten digits, any leading or trailing space or letter,
    // and the empty text.
    const std::pair<const char *, bool> cases[] = {
        {"13812345678", true},   {"15912345678", true},   {"17012345678", true},
        {"18812345678", true},   {"14712345678", true},   {"113812345678", true},
        {"133123456789", true},  {"12812345678", false},  {"16612345678", false},
        {"19912345678", false},  {"1381234567", false},   {"13812345678 ", false},
        {" 13812345678", false}, {"a13812345678", false}, {"", false},
        {"23812345678", false},
    };
    for (const auto &[text, valid] : cases) {
        EXPECT_EQ(MyTool::isValidateMobile(QString::fromUtf8(text)), valid) << text;
    }
    // The same number written in full-width digits is refused, so only ASCII digits count.
    EXPECT_FALSE(MyTool::isValidateMobile(QStringLiteral("１３８１２３４５６７８")));
}

TEST(MyToolTest, DateStringIsInTheDevicesTimeZone)
{
    const struct {
        const char *zone;
        const char *milliseconds;
        const char *text;
    } cases[] = {
        {"Asia/Shanghai", "0", "1970-01-01 08:00:00"},
        {"Asia/Shanghai", "1700000000000", "2023-11-15 06:13:20"},
        {"Asia/Shanghai", "1700000000999", "2023-11-15 06:13:20"},
        {"Asia/Shanghai", "1451527200000", "2015-12-31 10:00:00"},  // calendar year, not week year
        {"Asia/Shanghai", "1700000000000abc", "2023-11-15 06:13:20"},
        {"Asia/Shanghai", "ok", "1970-01-01 08:00:00"},
        {"America/New_York", "0", "1969-12-31 19:00:00"},
        {"UTC", "1700000000000", "2023-11-14 22:13:20"},
    };
    // The zone is set for one row and restored at the end of each pass. Worked row: 1700000000000
    // ms is 1700000000 s, which is 2023-11-14 22:13:20 UTC (the last row); Shanghai adds eight
    // hours, giving 06:13:20 on the 15th. The 999 row shows milliseconds are dropped, not rounded;
    // a trailing "abc" is ignored, and "ok" reads as 0, the epoch.
    for (const auto &c : cases) {
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(MyTool::getDateStringWithDateFormat(QLatin1String(c.milliseconds)), QLatin1String(c.text))
            << c.zone << " " << c.milliseconds;
    }
}

TEST(MyToolTest, TodayComesFromTheClockInTheLocalCalendar)
{
    ScopedTimeZone zone("Asia/Shanghai");
    const struct {
        double wallTime;
        qint64 year, month, day;
    } cases[] = {
        {1'700'000'000.0, 2023, 11, 15},
        {1'704'038'399.0, 2023, 12, 31},
        {1'704'038'400.0, 2024, 1, 1},
    };
    // 1704038400 s is 2024-01-01 00:00 in Shanghai (16:00 UTC the day before), so the last two
    // rows, one second apart, straddle the change of year in local time. setManual(false)
    // afterwards hands the clock back to real time.
    for (const auto &c : cases) {
        platform::Clock::shared().setManual(true, c.wallTime);
        EXPECT_EQ(MyTool::YearmakeTimeWithYear(), c.year);
        EXPECT_EQ(MyTool::MakeTimeWithMonth(), c.month);
        EXPECT_EQ(MyTool::MakeTimeWithDay(), c.day);
    }
    platform::Clock::shared().setManual(false);
}

TEST(MyToolTest, AstroFollowsTheSignTable)
{
    const struct {
        qint64 month, day;
        const char *sign;
    } cases[] = {
        {1, 19, "魔羯"},
        {1, 20, "水瓶"},
        {2, 18, "水瓶"},
        {2, 19, "双鱼"},
        {2, 29, "双鱼"},
        {3, 31, "白羊"},
        {7, 22, "巨蟹"},
        {7, 23, "狮子"},
        {12, 21, "射手"},
        {12, 22, "魔羯"},
        {12, 31, "魔羯"},
        {4, 31, ""},
        {6, 31, ""},
        {9, 31, ""},
        {11, 31, ""},
        {2, 30, "错误日期格式!!"},
        {2, 31, "错误日期格式!!"},
        {13, 1, "错误日期格式!"},
        {0, 5, "错误日期格式!"},
        {5, 0, "错误日期格式!"},
        {5, 32, "错误日期格式!"},
        {-1, -1, "错误日期格式!"},
    };
    // 2/29 is accepted as a day, the 31st of a thirty-day month gives empty text, and 2/30 and
    // 2/31 give a message different from the one for out-of-range months and days.
    for (const auto &c : cases) {
        EXPECT_EQ(MyTool::getAstroWithMonth(c.month, c.day), QString::fromUtf8(c.sign))
            << c.month << "/" << c.day;
    }
}

TEST(MyToolTest, StringDisposeWithFloatGivesTheDecimalTheShopperSaw)
{
    // 16777217 is not representable as a float; the nearest is 16777216 (2^24), which is what
    // prints. 1234567.9f is stored as 1234567.875 yet prints as "1234567.9", so the expected text
    // is the shortest one that reads back as the same float. Negative zero prints without its
    // sign.
    const std::pair<float, const char *> cases[] = {
        {99.99f, "99.99"},
        {59.9f, "59.9"},
        {100.0f, "100"},
        {12.5f, "12.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {10.0f, "10"},
        {0.1f, "0.1"},
        {0.01f, "0.01"},
        {39.7f, "39.7"},
        {1989.0f, "1989"},
        {1234567.9f, "1234567.9"},
        {16777217.0f, "16777216"},
        {-5.5f, "-5.5"},
    };
    for (const auto &[value, text] : cases) {
        EXPECT_EQ(MyTool::stringDisposeWithFloat(value), QLatin1String(text)) << text;
    }
}

TEST(MyToolTest, IpAddressIsAnInterfaceInUseOrTheFallback)
{
    const QString address = MyTool::getIPAddress();
    QStringList candidates = {QStringLiteral("10.0.0.0")};
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (interface.flags().testFlag(QNetworkInterface::IsUp) &&
            !interface.flags().testFlag(QNetworkInterface::IsLoopBack)) {
            for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
                candidates.append(entry.ip().toString());
            }
        }
    }
    EXPECT_TRUE(candidates.contains(address)) << address.toStdString();
    EXPECT_EQ(QHostAddress(address).protocol(), QAbstractSocket::IPv4Protocol);
    EXPECT_FALSE(QHostAddress(address).isLoopback());
}

TEST(MyToolTest, ButtonColoursGoToTitleAndBorderOfEachButton)
{
    platform::Button pay;
    platform::Button cancel;
    // The first colour goes to both the title and the border of the first button, and the second
    // to the second.
    MyTool::chageButtonColor(Qt::red, Qt::gray, pay, cancel);
    EXPECT_EQ(pay.currentTitleColor(), QColor(Qt::red));
    EXPECT_EQ(pay.borderColor(), QColor(Qt::red));
    EXPECT_EQ(cancel.currentTitleColor(), QColor(Qt::gray));
    EXPECT_EQ(cancel.borderColor(), QColor(Qt::gray));
}

TEST(MyToolTest, UdidIsTheDeviceIdentifier)
{
    QTemporaryDir dir;
    // The identifier lives in a file inside a temporary folder, which is removed when the test
    // ends.
    platform::DeviceIdentifier::open(dir.filePath(QStringLiteral("device/identifier")));
    const QString udid = MyTool::UDID();

    // A fresh DeviceIdentifier on the same path must read the value UDID returned, and a second
    // UDID call must give the same text.
    EXPECT_EQ(udid, platform::DeviceIdentifier(dir.filePath(QStringLiteral("device/identifier"))).value());
    EXPECT_EQ(MyTool::UDID(), udid);
}

}  // namespace
