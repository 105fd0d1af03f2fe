/*
 * Moves a file to the first "<path>.corrupt-<n>" name not already taken, counting n up from 1.
 */
#include "platform/foundation/FileAside.h"

#include <QFile>

namespace platform {

QString moveFileAside(const QString &path)
{
    for (int n = 1;; ++n) {
        const QString aside = QStringLiteral("%1.corrupt-%2").arg(path).arg(n);
        if (!QFile::exists(aside)) {
            return QFile::rename(path, aside) ? aside : QString();
        }
    }
}

}  // namespace platform
