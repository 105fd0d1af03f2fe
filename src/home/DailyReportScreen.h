#pragma once

#include <QString>

// What the home feed knows of the daily-report screens it opens: they take the report's id. The
// report screens live in a layer above the home feed (they show its product cards), so they derive
// from this rather than the feed naming their classes.
class DailyReportScreen {
public:
    virtual ~DailyReportScreen() = default;

    QString dailyId() const { return m_dailyId; }
    void setDailyId(const QString &dailyId) { m_dailyId = dailyId; }

private:
    QString m_dailyId;
};
