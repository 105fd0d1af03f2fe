#include "reports/ReportPraise.h"

namespace reportpraise {

namespace {

const QString kPraised = QStringLiteral("#333333");
const QString kNotPraised = QStringLiteral("#aaaaaa");

QString countOrNone(qint64 count) { return count <= 0 ? QStringLiteral("收藏") : QString::number(count); }

}  // namespace

Look shown(bool isPraise, qint64 count)
{
    if (isPraise) return {true, QString::number(count), kPraised};
    return {false, countOrNone(count), kNotPraised};
}

Look afterChange(bool selected, bool isPraise, qint64 count)
{
    if (selected) return {true, QString::number(isPraise ? count : count + 1), kPraised};
    return {false, countOrNone(isPraise ? count - 1 : count), kNotPraised};
}

}  // namespace reportpraise
