#include "platform/foundation/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

bool makePrivateFolder(const QString &folder)
{
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QStringList missing;
    for (QString level = target; !QFileInfo::exists(level); level = QFileInfo(level).absolutePath()) {
        missing.prepend(level);
    }
    for (const QString &level : missing) {
        // Another thread may have made it meanwhile: the picture cache is written from a pool.
        if (!QDir().mkdir(level, privateFolderMode) && !QFileInfo(level).isDir()) {
            return false;
        }
        QFile::setPermissions(level, privateFolderMode);
    }
    return QFileInfo(target).isDir() && QFile::setPermissions(target, privateFolderMode);
}

bool makePrivateFile(const QString &file)
{
    QFile created(file);
    if (!QFileInfo::exists(file)) {
        created.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFileMode);
    }
    return QFileInfo(file).isFile() && created.setPermissions(privateFileMode);
}

}  // namespace platform
