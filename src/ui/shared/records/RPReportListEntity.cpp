/*
 * Fills a daily report from a reply item and gives its type, praise state and day text. The day
 * text joins a yyyy-MM-dd date with the weekday name from the device's locale, mapped to Chinese
 * when the locale gives English names.
 */
#include "ui/shared/records/RPReportListEntity.h"

#include <QDateTime>
#include <QLocale>

#include <array>

#include "ui/shared/records/RecordFields.h"

using platform::Value;

namespace {

QString chineseWeekday(const QString &weekday)
{
    static const std::array<std::pair<QLatin1String, QString>, 7> names{{
        {QLatin1String("Monday"), QStringLiteral("星期一")},
        {QLatin1String("Tuesday"), QStringLiteral("星期二")},
        {QLatin1String("Wednesday"), QStringLiteral("星期三")},
        {QLatin1String("Thursday"), QStringLiteral("星期四")},
        {QLatin1String("Friday"), QStringLiteral("星期五")},
        {QLatin1String("Saturday"), QStringLiteral("星期六")},
        {QLatin1String("Sunday"), QStringLiteral("星期日")},
    }};
    for (const auto &[english, chinese] : names) {
        if (weekday == english) return chinese;
    }
    // A name that is not one of the seven English names, such as one already in Chinese, is
    // returned unchanged.
    return weekday;
}

}  // namespace

void RPReportListEntity::initWithDictionary(const Value &dic)
{
    dailyId = dic["dailyId"].text();
    bgImg = recordfields::asSent(dic["bgImg"]);
    title = recordfields::asSent(dic["title"]);
    upTime = dayText(dic["upTime"]);
    type = recordfields::asSent(dic["type"]);
    isPraise = recordfields::asSent(dic["isPraise"]);
    praiseCount = recordfields::asSent(dic["praiseCount"]);
}

// Reads the type text as an integer, so only a value that reads as 1 is a product report.
bool RPReportListEntity::isProductReport() const { return Value(type).intValue() == 1; }

bool RPReportListEntity::isPraised() const { return Value(isPraise).intValue() != 0; }

QString RPReportListEntity::dayText(const Value &milliseconds)
{
    // Both the date and the weekday come from the device's local time, so a time near midnight can
    // fall on a different day on another device.
    const QDate day = QDateTime::fromMSecsSinceEpoch(milliseconds.intValue()).date();
    const QString weekday = chineseWeekday(QLocale().dayName(day.dayOfWeek(), QLocale::LongFormat));
    // Three blanks separate the two parts, for example "2018-12-31   星期一".
    return QStringLiteral("%1   %2").arg(recordfields::calendarDate(milliseconds), weekday);
}
