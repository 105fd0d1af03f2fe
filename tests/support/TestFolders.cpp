#include "support/TestFolders.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/foundation/InstallLayout.h"

namespace testfolders {

QString storeData()
{
    return platform::InstallLayout::folder("RUVA_STORE_DATA", QStringLiteral("local-store"));
}

QString screens()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../screens"));
}

}  // namespace testfolders
