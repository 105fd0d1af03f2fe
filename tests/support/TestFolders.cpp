/*
 * Builds the build folders the tests use from the test program's own folder, one level up, with
 * the path cleaned.
 */
#include "support/TestFolders.h"

#include <QCoreApplication>
#include <QDir>

namespace testfolders {

QString screens()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../screens"));
}

QString runtime()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../runtime"));
}

}  // namespace testfolders
