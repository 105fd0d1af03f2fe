/*
 * Keeps the device identifier in a file. standard() makes the shared instance on defaultPath() at
 * first use under a mutex, and open() replaces it. value() caches the identifier under the
 * instance's own mutex. It reads the file first, and when that yields no UUID it moves any
 * existing file aside and writes a new upper-case UUID through QSaveFile. advertisingIdentifier()
 * derives a name-based UUID from value(), so it stays the same while value() does.
 */
#include "platform/services/DeviceIdentifier.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include <memory>

#include "platform/foundation/FileAside.h"
#include "platform/foundation/LogCategories.h"
#include "platform/foundation/PrivateFiles.h"

namespace platform {

namespace {

std::unique_ptr<DeviceIdentifier> &standardIdentifier()
{
    static std::unique_ptr<DeviceIdentifier> identifier;
    return identifier;
}

QMutex &standardMutex()
{
    static QMutex mutex;
    return mutex;
}

QString readIdentifier(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // At most 64 bytes are read, enough for a UUID with braces; trimming drops the newline that
    // writeIdentifier() appends.
    const QUuid uuid = QUuid::fromString(QString::fromUtf8(file.read(64)).trimmed());
    // Any text that does not parse as a UUID gives an empty result, which value() treats as no
    // identifier.
    return uuid.isNull() ? QString() : uuid.toString(QUuid::WithoutBraces).toUpper();
}

bool writeIdentifier(const QString &path, const QString &identifier)
{
    // QSaveFile does not make folders, so the private folder must exist first.
    if (!makePrivateFolder(QFileInfo(path).absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(privateFileMode)) {
        return false;
    }
    file.write(identifier.toUtf8() + '\n');
    // commit() replaces the file only when everything was written; on failure the file on disk is
    // left as it was.
    return file.commit();
}

}  // namespace

DeviceIdentifier &DeviceIdentifier::standard()
{
    // The same mutex guards creation here and replacement in open().
    QMutexLocker lock(&standardMutex());
    if (!standardIdentifier()) {
        standardIdentifier() = std::make_unique<DeviceIdentifier>(defaultPath());
    }
    return *standardIdentifier();
}

void DeviceIdentifier::open(const QString &filePath)
{
    QMutexLocker lock(&standardMutex());
    standardIdentifier() = std::make_unique<DeviceIdentifier>(filePath);
}

QString DeviceIdentifier::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ruva-device/identifier");
}

DeviceIdentifier::DeviceIdentifier(const QString &filePath) : m_path(filePath) {}

QString DeviceIdentifier::value()
{
    QMutexLocker lock(&m_mutex);
    // After the first call the file is not read again, even if it changes on disk.
    if (!m_value.isEmpty()) {
        return m_value;
    }
    m_value = readIdentifier(m_path);
    if (!m_value.isEmpty()) {
        QFile::setPermissions(m_path, privateFileMode);  // a file an older version left readable by all
        return m_value;
    }
    // A file with unreadable content is kept aside rather than overwritten.
    if (QFile::exists(m_path)) {
        moveFileAside(m_path);
    }
    // Kept in m_value even when the write fails, so every later call in this run returns the same
    // identifier.
    m_value = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (!writeIdentifier(m_path, m_value)) {
        qCWarning(logs::services) << "Cannot keep the device identifier in" << m_path
                                  << "; it holds for this run only";
    }
    return m_value;
}

QString DeviceIdentifier::advertisingIdentifier()
{
    static const QUuid kNamespace(QStringLiteral("{6f1d2f62-3c1a-4b8e-9a1e-5d7c2b9e4a10}"));
    // A version-5 UUID of the identifier's text under a fixed namespace: the same identifier
    // always gives the same result, and that result differs from the identifier itself.
    return QUuid::createUuidV5(kNamespace, value()).toString(QUuid::WithoutBraces).toUpper();
}

}  // namespace platform
