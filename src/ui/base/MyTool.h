#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>

namespace platform {
class Button;
}

// The class-level tools every part of the client shares. Stateless: each reads what it needs from
// the device identifier, the device profile, the clock or the user defaults at the moment it runs.
class MyTool {
public:
    // The device identifier, sent as `tokenContent`.
    static QString UDID();
    // The device-model code sent as `deviceId`: "10" to "17" for known phones, "111" otherwise.
    static QString deviceVersion();
    static bool isValidateMobile(const QString &mobile);
    // Milliseconds since 1970 (as text) to "yyyy-MM-dd HH:mm:ss" in the device's time zone.
    static QString getDateStringWithDateFormat(const QString &milliseconds);
    static qint64 YearmakeTimeWithYear();
    static qint64 MakeTimeWithMonth();
    static qint64 MakeTimeWithDay();
    // The star sign of a birthday, or an error text for an impossible date.
    static QString getAstroWithMonth(qint64 month, qint64 day);
    // The IPv4 address of the first non-loopback interface that is up; "10.0.0.0" when there is none.
    static QString getIPAddress();
    static QImage scaleToSize(const QImage &image, const QSizeF &size);
    // JPEG of the picture with its longer side at most 1024, at quality 1.0, or 0.8 when that is
    // larger than `maxSize` KB.
    static QByteArray resetSizeOfImageData(const QImage &image, qint64 maxSize);
    // The price as the shopper saw it: the shortest decimal text that reads back as the same float.
    static QString stringDisposeWithFloat(float value);
    // Colours an order row's pay and cancel buttons: title (normal state) and border alike.
    static void chageButtonColor(const QColor &payColor, const QColor &cancelColor, platform::Button &payBtn,
                                 platform::Button &cancelBtn);
    // Asks the app store which version it publishes; `done` gets true when that one is newer than this
    // client's, compared number by number ("1.10" is newer than "1.9", "1.2" equals "1.2.0"). No answer,
    // or none usable, is false. Main thread; `done` runs there too.
    static void checkVersion(std::function<void(bool newer)> done);
};
