#include "platform/foundation/InstallLayout.h"

#include <QCoreApplication>
#include <QDir>

namespace platform {

QString InstallLayout::folder(const char *overrideVariable, const QString &part)
{
    const QString chosen = qEnvironmentVariable(overrideVariable);
    if (!chosen.isEmpty()) {
        return QDir::cleanPath(chosen);
    }
    // Relative, so that nothing about the machine that built the program is compiled into it.
    const QDir shared(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/ruva"));
    return QDir::cleanPath(shared.filePath(part));
}

QString InstallLayout::modulePath(const QString &fileName)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/ruva/") +
                           fileName);
}

}  // namespace platform
