#include "app/SqliteDatabase.h"

#include <sqlite3.h>

namespace {
int primary(int resultCode) { return resultCode & 0xff; }
}  // namespace

SqliteDatabase::SqliteDatabase(const QString &path)
{
    m_openResult = primary(sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(m_db); }

int SqliteDatabase::execute(const QString &sql)
{
    if (m_openResult != SQLITE_OK) {
        return m_openResult;
    }
    return primary(sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr));
}

QString SqliteDatabase::errorMessage() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
}
