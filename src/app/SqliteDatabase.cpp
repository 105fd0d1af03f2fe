/*
 * Wraps one SQLite connection: the constructor opens the file and records the result, and every
 * later call first checks that result. Every code returned is a primary result code.
 */
#include "app/SqliteDatabase.h"

#include <sqlite3.h>

namespace {
// Strips an extended result code to its primary code, for example SQLITE_IOERR_READ (266) & 0xff
// gives SQLITE_IOERR (10).
int primary(int resultCode) { return resultCode & 0xff; }
}  // namespace

SqliteDatabase::SqliteDatabase(const QString &path)
{
    // SQLite can hand back a handle even when opening fails; the destructor closes it either way.
    m_openResult = primary(sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(m_db); }

int SqliteDatabase::execute(const QString &sql)
{
    // A failed open makes every later call return the open's own code.
    if (m_openResult != SQLITE_OK) {
        return m_openResult;
    }
    return primary(sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr));
}

int SqliteDatabase::quickCheck(QString *finding)
{
    if (m_openResult != SQLITE_OK) {
        return m_openResult;
    }
    sqlite3_stmt *statement = nullptr;
    int result = primary(sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &statement, nullptr));
    if (result == SQLITE_OK) {
        result = primary(sqlite3_step(statement));
    }
    if (result == SQLITE_ROW) {
        // An intact file answers with the single row "ok"; a damaged one with a row per finding.
        const QString first =
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        result = first == QLatin1String("ok") ? SQLITE_OK : SQLITE_CORRUPT;
        if (result != SQLITE_OK) {
            *finding = first;
        }
    } else {
        *finding = errorMessage();
    }
    sqlite3_finalize(statement);
    return result;
}

QString SqliteDatabase::errorMessage() const
{
    // A null handle means SQLite could not allocate a connection at all.
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
}
