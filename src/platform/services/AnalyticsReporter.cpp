/*
 * Appends each reported happening to the analytics log as one compact JSON line, stamped with the
 * clock's wall time as UTC ISO text with milliseconds. startWithAppId() sets the started flag only
 * for a non-empty app id and records the channel and the crash-report setting. event() and the
 * page begin and end calls reach write() whether or not a session started. write() opens and
 * closes the file for each line, and it sees to the folder and the file's mode only for a path not
 * seen before or after a failed open.
 */
#include "platform/services/AnalyticsReporter.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "platform/foundation/Clock.h"
#include "platform/foundation/LogCategories.h"
#include "platform/foundation/PrivateFiles.h"
#include "platform/services/Settings.h"

namespace platform {

// Made on the first call and shared by every caller after it.
AnalyticsReporter &AnalyticsReporter::shared()
{
    static AnalyticsReporter reporter;
    return reporter;
}

QString AnalyticsReporter::logFilePath()
{
    // Read again at each call, so a change of the current settings moves the log to the new data
    // folder.
    return Settings::current().dataFolder + QStringLiteral("/analytics.jsonl");
}

// Only read by startWithAppId(), so it must be set before the session starts to show in its line.
void AnalyticsReporter::setCrashReportEnabled(bool enabled) { m_crashReportEnabled = enabled; }

void AnalyticsReporter::startWithAppId(const QString &appId, const QString &channel)
{
    if (appId.isEmpty()) {
        qCWarning(logs::services) << "Analytics: no app id in the settings; no session started";
        return;
    }
    m_started = true;
    write({{QStringLiteral("kind"), QStringLiteral("sessionStart")},
           {QStringLiteral("channel"), channel},
           {QStringLiteral("crashReports"), m_crashReportEnabled}});
}

void AnalyticsReporter::event(const QString &name)
{
    write({{QStringLiteral("kind"), QStringLiteral("event")}, {QStringLiteral("name"), name}});
}

void AnalyticsReporter::beginLogPageView(const QString &page)
{
    write({{QStringLiteral("kind"), QStringLiteral("pageBegin")}, {QStringLiteral("page"), page}});
}

void AnalyticsReporter::endLogPageView(const QString &page)
{
    write({{QStringLiteral("kind"), QStringLiteral("pageEnd")}, {QStringLiteral("page"), page}});
}

void AnalyticsReporter::write(QJsonObject line) const
{
    // The wall time is read as seconds and truncated to whole milliseconds: 12.3456 s gives 12345
    // ms.
    const auto msecs = static_cast<qint64>(Clock::shared().wallTime() * 1000);
    line.insert(QStringLiteral("time"),
                QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toString(Qt::ISODateWithMs));
    const QString path = logFilePath();
    QFile file(path);
    const auto open = [&file] {
        return file.open(QIODevice::WriteOnly | QIODevice::Append, privateFileMode);
    };
    // The folder and the file's mode are seen to at the log's first line, or when it cannot be opened,
    // rather than at every line: an event then costs the screen that sends it one append.
    if (path != m_checkedPath || !open()) {
        makePrivateFolder(QFileInfo(path).absolutePath());
        // Opens for the first time on a new path, or retries after a failed open now that the
        // folder exists.
        if (!file.isOpen() && !open()) {
            qCWarning(logs::services) << "Analytics: cannot write" << path << file.errorString();
            return;
        }
        file.setPermissions(privateFileMode);  // a file an older version made with the umask's mode
        // Set only after a successful open, so a path that failed is checked again at the next
        // line.
        m_checkedPath = path;
    }
    // The file closes when `file` leaves scope, so each line is flushed before write() returns.
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

}  // namespace platform
