#include "app/CartFile.h"

#include "app/SqliteDatabase.h"
#include "platform/foundation/FileAside.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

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

Outcome runCreateStatements(const QString &path)
{
    SqliteDatabase database(path);
    for (const char *sql : kCreateStatements) {
        const int result = database.execute(QLatin1String(sql));
        if (result != SQLITE_OK) {
            return {result, database.errorMessage()};
        }
    }
    return {SQLITE_OK, {}};
}

bool isUnreadable(int result) { return result == SQLITE_NOTADB || result == SQLITE_CORRUPT; }

}  // namespace

QString CartFile::path(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/Documents/myData.db");
}

bool CartFile::createTables(const QString &dataFolder)
{
    const QString file = path(dataFolder);
    QDir().mkpath(QFileInfo(file).absolutePath());
    Outcome outcome = runCreateStatements(file);
    if (isUnreadable(outcome.result)) {
        const QString aside = platform::moveFileAside(file);
        if (aside.isEmpty()) {
            qWarning() << "The cart file" << file << "is not a readable database and cannot be moved aside";
        } else {
            qWarning() << "The cart file" << file << "is not a readable database; moved it to" << aside;
            outcome = runCreateStatements(file);
        }
    }
    if (outcome.result != SQLITE_OK) {
        qWarning() << "Cannot prepare the cart file" << file << ":" << outcome.message;
    }
    return outcome.result == SQLITE_OK;
}
