#pragma once

#include <QString>

// What the home feed knows of the daily-report screens it opens: they take the report's id. The
// report screens live in a layer above the home feed (they show its product cards), so they offer
// this rather than the feed naming their classes.
class DailyReportScreen {
public:
    virtual ~DailyReportScreen() = default;

    virtual QString dailyId() const = 0;
    virtual void setDailyId(const QString &dailyId) = 0;
};
