#pragma once

#include <QJsonObject>
#include <QString>

namespace platform {

// Stand-in for the usage-analytics service: what it is told goes, one JSON object per line, to
// analytics.jsonl in the data folder, each line with its wall-clock time. The app id only opens the
// session and is not written; without one no session starts.
class AnalyticsReporter {
public:
    static AnalyticsReporter &shared();

    void setCrashReportEnabled(bool enabled);
    void startWithAppId(const QString &appId, const QString &channel);
    void event(const QString &name);
    void beginLogPageView(const QString &page);
    void endLogPageView(const QString &page);

    bool isStarted() const { return m_started; }
    // <data folder of the current settings>/analytics.jsonl
    static QString logFilePath();

private:
    void write(QJsonObject line) const;

    bool m_crashReportEnabled = false;
    bool m_started = false;
    // The log whose folder and file mode were seen to, at its first line.
    mutable QString m_checkedPath;
};

}  // namespace platform
