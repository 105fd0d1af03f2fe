/*
 * Gathers unrelated helpers used across the client: the device identifier and model code, a
 * mobile-number check, today's date split into parts, a zodiac name from month and day, a local
 * IPv4 address, image shrinking and JPEG encoding, float formatting, paired button colours and a
 * published-version check. None keeps state of its own beyond function-local static tables built
 * on first use.
 */
#include "ui/base/MyTool.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QVersionNumber>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/foundation/LogCategories.h"
#include "platform/foundation/Value.h"
#include "platform/services/AppInfo.h"
#include "platform/services/DeviceIdentifier.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"

#include "net/AppStoreLookup.h"

#include "ui/shared/records/DateText.h"

namespace {

struct ModelCode {
    QStringList machineNames;
    QString code;
};

// Tested in this order; a name in none of them is "111".
const std::vector<ModelCode> &modelCodes()
{
    // Two entries can share a code; the first list that contains the machine name wins.
    static const std::vector<ModelCode> codes = {
        {{"iPhone3,1", "iPhone3,2", "iPhone3,3"}, "10"},
        {{"iPhone4,1"}, "11"},
        {{"iPhone5,1", "iPhone5,2"}, "12"},
        {{"iPhone6,1", "iPhone6,2"}, "13"},
        {{"iPhone7,2"}, "14"},
        {{"iPhone7,1"}, "16"},
        {{"iPhone8,2"}, "17"},
        {{"iPhone8,1"}, "15"},
        {{"iPhone5,3", "iPhone5,4"}, "10"},
    };
    return codes;
}

// Devices known to have no code of their own; anything else is worth a note in the log.
const QStringList &knownOtherDevices()
{
    static const QStringList names = {"iPod1,1",   "iPod2,1",   "iPod4,1",   "iPod5,1",
                                      "iPhone3,4", "iPhone4,2", "iPhone4,3", "iPhone6,3"};
    return names;
}

QDate today()
{
    // wallTime is in seconds; it becomes milliseconds, then a local-time date.
    const auto msecs = static_cast<qint64>(platform::Clock::shared().wallTime() * 1000);
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime).date();
}

QByteArray jpeg(const QImage &image, int quality)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return data;
}

}  // namespace

QString MyTool::UDID() { return platform::DeviceIdentifier::standard().value(); }

QString MyTool::deviceVersion()
{
    const QString machine = platform::Settings::current().device.machineName;
    for (const ModelCode &model : modelCodes()) {
        if (model.machineNames.contains(machine)) {
            return model.code;
        }
    }
    // Every unmatched name gets "111"; only the log note depends on the known list.
    if (!knownOtherDevices().contains(machine)) {
        qCDebug(platform::logs::services).noquote()
            << QStringLiteral("+++++++++ NOTE: Unknown device type: %1").arg(machine);
    }
    return QStringLiteral("111");
}

bool MyTool::isValidateMobile(const QString &mobile)
{
    // anchoredPattern makes the whole string match: one or more 1s, then one or more of 3, 4, 5, 7
    // or 8, then exactly nine digits, e.g. "13812345678".
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("^1+[34578]+\\d{9}")));
    return pattern.match(mobile).hasMatch();
}

QString MyTool::getDateStringWithDateFormat(const QString &milliseconds)
{
    return datetext::fromMilliseconds(milliseconds);
}

qint64 MyTool::YearmakeTimeWithYear() { return today().year(); }

qint64 MyTool::MakeTimeWithMonth() { return today().month(); }

qint64 MyTool::MakeTimeWithDay() { return today().day(); }

QString MyTool::getAstroWithMonth(qint64 month, qint64 day)
{
    // Only ranges are checked: 29 February passes for any year, 30 and 31 February get a second
    // error text, and the 31st of a 30-day month returns an empty string.
    if (month < 1 || month > 12 || day < 1 || day > 31) {
        return QStringLiteral("错误日期格式!");
    }
    if (month == 2 && day >= 30) {
        return QStringLiteral("错误日期格式!!");
    }
    if (day == 31 && (month == 4 || month == 6 || month == 9 || month == 11)) {
        return QString();
    }
    // Per month, the day on which the next sign begins, less 19.
    static const QString firstDays = QStringLiteral("102123444543");
    static const QString signs = QStringLiteral("魔羯水瓶双鱼白羊金牛双子巨蟹狮子处女天秤天蝎射手魔羯");
    // For month m with digit d, the sign changes on day d + 19. Earlier days take pair m - 1 of
    // the thirteen two-character names and later days take pair m, so early January reads pair 0
    // and late December reads pair 12, which is the same name.
    const qint64 firstDay = firstDays.at(month - 1).digitValue() + 19;
    const qint64 index = month - (day < firstDay ? 1 : 0);
    return signs.mid(index * 2, 2);
}

QString MyTool::getIPAddress()
{
    // The phone read "en0"; a desktop names its interfaces freely, so take the first one in use.
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                return entry.ip().toString();
            }
        }
    }
    return QStringLiteral("10.0.0.0");
}

QImage MyTool::scaleToSize(const QImage &image, const QSizeF &size)
{
    return image.scaled(size.toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray MyTool::resetSizeOfImageData(const QImage &image, qint64 maxSize)
{
    // Scaled by the longer side, so a square picture larger than 1024 is reduced too.
    const double factor = std::max(image.width(), image.height()) / 1024.0;
    const QImage drawn =
        factor > 1 ? scaleToSize(image, QSizeF(image.width() / factor, image.height() / factor)) : image;
    const QByteArray best = jpeg(drawn, 100);
    // Size is compared in whole kilobytes; when it is over maxSize, the quality-80 encoding is
    // returned even if it is still over.
    return best.size() / 1024 > maxSize ? jpeg(drawn, 80) : best;
}

QString MyTool::stringDisposeWithFloat(float value)
{
    // Both 0 and -0 give "0"; other values use the shortest fixed-point text that reads back as
    // the same float, e.g. 1.5 gives "1.5".
    if (value == 0) {
        return QStringLiteral("0");
    }
    char text[64];
    const auto result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
    return QString::fromLatin1(text, result.ptr - text);
}

void MyTool::chageButtonColor(const QColor &payColor, const QColor &cancelColor, platform::Button &payBtn,
                              platform::Button &cancelBtn)
{
    payBtn.setTitleColor(payColor);
    payBtn.setBorderColor(payColor);
    cancelBtn.setTitleColor(cancelColor);
    cancelBtn.setBorderColor(cancelColor);
}

void MyTool::checkVersion(std::function<void(bool newer)> done)
{
    AppStoreLookup::publishedVersion([done = std::move(done)](const std::optional<QString> &published) {
        if (!published) {
            done(false);
            return;
        }
        const QVersionNumber store = QVersionNumber::fromString(*published).normalized();
        const QVersionNumber running =
            QVersionNumber::fromString(platform::AppInfo::current().shortVersion).normalized();
        // normalized drops trailing zeros, so "1.2.0" equals "1.2"; an unreadable store version or
        // a failed lookup reports false.
        done(!store.isNull() && QVersionNumber::compare(store, running) > 0);
    });
}
