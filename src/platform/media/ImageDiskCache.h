#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The downloaded bytes of pictures, one file per address (named by a digest of it) in one folder, so
// pictures survive a restart. A value: copies may be used from background threads at the same time,
// since every operation is a whole-file read or an atomic replace. An empty folder disables it.
class ImageDiskCache {
public:
    explicit ImageDiskCache(QString folder = {});

    bool isEnabled() const { return !m_folder.isEmpty(); }
    QString folder() const { return m_folder; }
    QString filePath(const QString &key) const;

    // Empty when the key is not cached (or the cache is disabled).
    QByteArray read(const QString &key) const;
    // Replaces the entry atomically, so a reader never sees half a file; false when it could not.
    bool write(const QString &key, const QByteArray &bytes) const;
    void remove(const QString &key) const;
    void clear() const;

private:
    QString m_folder;
};

}  // namespace platform
