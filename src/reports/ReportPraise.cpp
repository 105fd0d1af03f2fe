/*
 * Turns a praise state and count into the button's look. afterChange counts from the last detail
 * answer, so praise already in that answer is not counted twice.
 */
#include "reports/ReportPraise.h"

#include "ui/base/SmallViews.h"

namespace reportpraise {

namespace {

QString countOrNone(qint64 count) { return count <= 0 ? QStringLiteral("收藏") : QString::number(count); }

}  // namespace

Look shown(bool isPraise, qint64 count)
{
    if (isPraise) return {true, QString::number(count), smallviews::ink()};
    return {false, countOrNone(count), smallviews::grey()};
}

Look afterChange(bool selected, bool isPraise, qint64 count)
{
    // Count 7, not praised: praising shows 8, withdrawing shows 7.
    if (selected) return {true, QString::number(isPraise ? count : count + 1), smallviews::ink()};
    // Praised with count 1, then withdrawn: 0 shows as 收藏.
    return {false, countOrNone(isPraise ? count - 1 : count), smallviews::grey()};
}

}  // namespace reportpraise
