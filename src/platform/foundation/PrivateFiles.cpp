/*
 * Creates folders and files with owner-only modes. makePrivateFolder walks up from the target to
 * the first level that exists and creates the missing levels outermost first, setting each to
 * 0700. It then checks that the target is a writable directory and sets its mode, turning the
 * first failure into a system reason. makePrivateFile creates the file only when it is absent.
 */
#include "platform/foundation/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace platform {

bool makePrivateFolder(const QString &folder, QString *reason)
{
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QStringList missing;
    // Levels are found from the innermost upward and prepended, so for /a/b/c with only /a
    // existing the list is /a/b, then /a/b/c.
    for (QString level = target; !QFileInfo::exists(level); level = QFileInfo(level).absolutePath()) {
        missing.prepend(level);
    }
    std::error_code error;
    for (const QString &level : missing) {
        // Another thread may have made it meanwhile: the picture cache is written from a pool.
        std::filesystem::create_directory(QFile::encodeName(level).toStdString(), error);
        if (error) break;
        QFile::setPermissions(level, privateFolderMode);
    }
    const QByteArray path = QFile::encodeName(target);
    if (!error && !QFileInfo(target).isDir()) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    // Refuses a directory that exists but cannot be written or entered, with errno's reason.
    if (!error && ::access(path.constData(), W_OK | X_OK) != 0) {
        error = std::error_code(errno, std::generic_category());
    }
    if (!error && !QFile::setPermissions(target, privateFolderMode)) {
        error = std::make_error_code(std::errc::operation_not_permitted);
    }
    if (error && reason) {
        *reason = QString::fromLocal8Bit(error.message());
    }
    return !error;
}

bool makePrivateFile(const QString &file)
{
    QFile created(file);
    if (!QFileInfo::exists(file)) {
        created.open(QIODevice::WriteOnly | QIODevice::NewOnly, privateFileMode);
    }
    // A file that already existed gets its mode reset to 0600 too; a path that is a folder gives
    // false.
    return QFileInfo(file).isFile() && created.setPermissions(privateFileMode);
}

}  // namespace platform
