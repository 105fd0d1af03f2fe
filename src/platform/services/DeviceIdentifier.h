#pragma once

#include <QMutex>
#include <QString>

namespace platform {

// One identifier per device. It lives in its own file outside the data folder, so a wiped data
// folder (a reinstall) keeps it; it is made once, when the file does not hold one yet.
class DeviceIdentifier {
public:
    // The identifier the client sends; its file is defaultPath() unless open() chose another (the
    // launch opens the one its settings name).
    static DeviceIdentifier &standard();
    static void open(const QString &filePath);
    // <generic data folder>/ruva-device/identifier
    static QString defaultPath();

    explicit DeviceIdentifier(const QString &filePath);

    // Reads the file at the first call (from any thread). A file without an identifier in it is moved aside
    // and a new identifier is written; when nothing can be written the new one still holds for this run.
    QString value();
    // The advertising identifier that stands for this device: a UUID in its usual upper-case text,
    // the same for the same identifier.
    QString advertisingIdentifier();
    QString filePath() const { return m_path; }

private:
    QString m_path;
    QMutex m_mutex;
    QString m_value;
};

}  // namespace platform
