/*
 * Prepares the cart's SQLite file at launch. It makes the folder and the file private, runs
 * SQLite's quick check, and creates the product and property tables where missing. A file that is
 * not a database or is corrupt is moved aside once, and the whole check is retried on a fresh
 * file. The boolean result reports only whether the last attempt succeeded.
 */
#include "app/CartFile.h"

#include <QDebug>
#include <QFileInfo>

#include <sqlite3.h>

#include "platform/foundation/FileAside.h"
#include "platform/foundation/PrivateFiles.h"

#include "app/AppLogCategories.h"
#include "app/SqliteDatabase.h"

namespace {

// Both use IF NOT EXISTS, so running them on every launch leaves existing tables and their rows
// alone.
const char *const kCreateStatements[] = {
    "CREATE TABLE IF NOT EXISTS ProductList (productId text,productName text,skuProps text,imageUrl "
    "text,money "
    "text,buycount text,buyMax text,recommend text,descriptionUrl text,indexStr text,vendorId text,isFlash "
    "text,flashPrice text,flashEndTime text,postPice text)",
    "CREATE TABLE IF NOT EXISTS ProList (proName text,proValue text,productId text,indexStr text)",
};

struct Outcome {
    int result;
    QString message;
};

// Checks the file before anything uses it: SQLite reads a damaged page only when a query reaches it,
// so a cart with a damaged table would otherwise be used, and written to, as it is.
Outcome openCheckedAndCreateTables(const QString &path)
{
    // Made before SQLite makes it, which would give it the umask's mode.
    platform::makePrivateFile(path);
    SqliteDatabase database(path);
    QString finding;
    // A failed check returns before any table is created, so a damaged file is never written to
    // here.
    if (const int checked = database.quickCheck(&finding); checked != SQLITE_OK) {
        return {checked, finding};
    }
    for (const char *sql : kCreateStatements) {
        const int result = database.execute(QLatin1String(sql));
        if (result != SQLITE_OK) {
            return {result, database.errorMessage()};
        }
    }
    return {SQLITE_OK, {}};
}

// Only these two results count as a damaged file worth moving aside; any other failure is just
// logged below.
bool isUnreadable(int result) { return result == SQLITE_NOTADB || result == SQLITE_CORRUPT; }

}  // namespace

QString CartFile::path(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/Documents/myData.db");
}

bool CartFile::createTables(const QString &dataFolder)
{
    const QString file = path(dataFolder);
    platform::makePrivateFolder(QFileInfo(file).absolutePath());
    Outcome outcome = openCheckedAndCreateTables(file);
    if (isUnreadable(outcome.result)) {
        // An empty path means the move did not happen, so no retry is made and the damaged result
        // stands.
        const QString aside = platform::moveFileAside(file);
        if (aside.isEmpty()) {
            qCWarning(applog::launch) << "The cart file" << file << "is damaged or not a database ("
                                      << outcome.message << ") and cannot be moved aside";
        } else {
            qCWarning(applog::launch) << "The cart file" << file << "is damaged or not a database ("
                                      << outcome.message << "); moved it to" << aside << "and made a new one";
            // One retry only; if the new file also fails, the failure below is logged and false is
            // returned.
            outcome = openCheckedAndCreateTables(file);
        }
    }
    if (outcome.result != SQLITE_OK) {
        qCWarning(applog::launch) << "Cannot prepare the cart file" << file << ":" << outcome.message;
    }
    return outcome.result == SQLITE_OK;
}
