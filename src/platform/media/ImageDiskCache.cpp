/*
 * Keeps downloaded picture bytes as one file per key in a single folder, each file named by the
 * hex SHA-1 digest that filePath() takes of the key. Every operation first checks isEnabled().
 * With an empty folder, read() returns empty bytes, write() returns false, and remove() and
 * clear() do nothing. Writes create the private folder on demand and go through QSaveFile, so the
 * old file is replaced only on commit.
 */
#include "platform/media/ImageDiskCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/foundation/PrivateFiles.h"

namespace platform {

ImageDiskCache::ImageDiskCache(QString folder) : m_folder(std::move(folder)) {}

QString ImageDiskCache::filePath(const QString &key) const
{
    // A digest keeps any address, however long or odd, a safe file name inside the folder.
    const QByteArray digest = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(m_folder).filePath(QString::fromLatin1(digest));
}

QByteArray ImageDiskCache::read(const QString &key) const
{
    if (!isEnabled()) {
        return {};
    }
    QFile file(filePath(key));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ImageDiskCache::write(const QString &key, const QByteArray &bytes) const
{
    if (!isEnabled() || !makePrivateFolder(m_folder)) {
        return false;
    }
    QSaveFile file(filePath(key));
    // If any step fails, the method returns false before commit() and the previous entry stays.
    return file.open(QIODevice::WriteOnly) && file.setPermissions(privateFileMode) &&
           file.write(bytes) == bytes.size() && file.commit();
}

void ImageDiskCache::remove(const QString &key) const
{
    if (isEnabled()) {
        QFile::remove(filePath(key));
    }
}

void ImageDiskCache::clear() const
{
    if (isEnabled()) {
        QDir(m_folder).removeRecursively();
    }
}

}  // namespace platform
