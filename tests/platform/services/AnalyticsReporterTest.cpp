/*
 * Checks that AnalyticsReporter appends one JSON object per line to analytics.jsonl in the current
 * settings' data folder, and that it starts no session without an app id. The fixture points the
 * data folder at a temporary directory and puts the shared clock in manual mode so logged times
 * are fixed. TearDown restores both, because Settings and Clock are shared by the whole process.
 */
#include "platform/services/AnalyticsReporter.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/foundation/Clock.h"
#include "platform/services/Settings.h"

using platform::AnalyticsReporter;

namespace {

// Parses each non-empty line as its own document. A missing file gives an empty list, and a line
// that is not a JSON object becomes an empty QJsonObject instead of being dropped.
QList<QJsonObject> readLines(const QString &path)
{
    QFile file(path);
    QList<QJsonObject> lines;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty()) {
                lines.append(QJsonDocument::fromJson(line).object());
            }
        }
    }
    return lines;
}

class AnalyticsReporterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Settings settings = platform::Settings::defaults();
        settings.dataFolder = dir.path();
        platform::Settings::setCurrent(settings);
        // In manual mode the clock stays at this value and moves only through advance.
        platform::Clock::shared().setManual(true, 1'700'000'000.0);
    }
    void TearDown() override
    {
        platform::Clock::shared().setManual(false);
        platform::Settings::setCurrent(platform::Settings::defaults());
    }
    QTemporaryDir dir;
};

TEST_F(AnalyticsReporterTest, WritesSessionEventsAndPagesAsJsonLinesWithoutTheAppId)
{
    AnalyticsReporter reporter;
    reporter.setCrashReportEnabled(true);
    reporter.startWithAppId(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), QStringLiteral("AppStore"));
    // The advance shows up as a pageBegin time exactly 2.5 seconds after sessionStart, with
    // milliseconds kept in the timestamp.
    platform::Clock::shared().advance(2.5);
    reporter.beginLogPageView(QStringLiteral("MainView"));
    reporter.event(QStringLiteral("New_Home_banner_3"));
    reporter.endLogPageView(QStringLiteral("MainView"));

    const QString path = dir.filePath(QStringLiteral("analytics.jsonl"));
    ASSERT_EQ(AnalyticsReporter::logFilePath(), path);
    const QList<QJsonObject> lines = readLines(path);
    // One line per call in call order: sessionStart, pageBegin, the event, pageEnd.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].value("kind").toString(), QStringLiteral("sessionStart"));
    EXPECT_EQ(lines[0].value("channel").toString(), QStringLiteral("AppStore"));
    EXPECT_TRUE(lines[0].value("crashReports").toBool());
    EXPECT_EQ(lines[0].value("time").toString(), QStringLiteral("2023-11-14T22:13:20.000Z"));
    EXPECT_EQ(lines[1].value("kind").toString(), QStringLiteral("pageBegin"));
    EXPECT_EQ(lines[1].value("page").toString(), QStringLiteral("MainView"));
    EXPECT_EQ(lines[1].value("time").toString(), QStringLiteral("2023-11-14T22:13:22.500Z"));
    EXPECT_EQ(lines[2].value("name").toString(), QStringLiteral("New_Home_banner_3"));
    EXPECT_EQ(lines[3].value("kind").toString(), QStringLiteral("pageEnd"));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes are searched, not the parsed fields, so the app id appears under no key at
    // all; matching only its first half also catches a shortened copy.
    EXPECT_FALSE(file.readAll().contains("0123456789ABCDEF"));
}

TEST_F(AnalyticsReporterTest, NoSessionWithoutAnAppId)
{
    AnalyticsReporter reporter;
    reporter.startWithAppId(QString(), QStringLiteral("AppStore"));

    EXPECT_FALSE(reporter.isStarted());
    // logFilePath still names the file in the data folder, which must be absent or empty.
    EXPECT_TRUE(readLines(AnalyticsReporter::logFilePath()).isEmpty());
}

}  // namespace
