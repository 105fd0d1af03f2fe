#include "platform/sql/SqliteDatabase.h"

#include <memory>
#include <sqlite3.h>

namespace platform {

namespace {

// Extended codes keep the primary code in their low byte: SQLITE_IOERR_READ (266) & 0xff gives
// SQLITE_IOERR (10).
int primary(int resultCode) { return resultCode & 0xff; }

struct Finalize {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

int bindText(sqlite3_stmt *statement, int index, const QString &text)
{
    // A null QString binds SQL NULL while an empty non-null one binds ''; columnText keeps the
    // same split when reading back.
    if (text.isNull()) return sqlite3_bind_null(statement, index);
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `bytes` is destroyed
    // when this function returns.
    return sqlite3_bind_text64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

QString columnText(sqlite3_stmt *statement, int column)
{
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return QString();
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

}  // namespace

SqliteDatabase::SqliteDatabase(const QString &path)
{
    // sqlite3_open_v2 usually sets m_db even when it fails, so the destructor closes it either
    // way; m_db stays null only when memory ran out, which errorMessage reports.
    m_openResult = primary(sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(m_db); }

int SqliteDatabase::execute(const QString &sql, const QStringList &parameters)
{
    if (m_openResult != SQLITE_OK) return m_openResult;
    sqlite3_stmt *raw = nullptr;
    int result = primary(sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &raw, nullptr));
    // Taking ownership right after prepare finalizes the statement on every return below; a null
    // handle from a failed prepare never reaches Finalize.
    const Statement statement(raw);
    for (int i = 0; result == SQLITE_OK && i < parameters.size(); ++i) {
        result = primary(bindText(raw, i + 1, parameters[i]));
    }
    if (result != SQLITE_OK) return result;
    // Any rows the statement yields are stepped past and dropped; a code other than ROW or DONE
    // (BUSY, CONSTRAINT ...) is returned as is.
    while ((result = primary(sqlite3_step(raw))) == SQLITE_ROW) {
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::vector<SqliteDatabase::Row> SqliteDatabase::query(const QString &sql, int *result)
{
    std::vector<Row> rows;
    int code = m_openResult;
    sqlite3_stmt *raw = nullptr;
    if (code == SQLITE_OK)
        code = primary(sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &raw, nullptr));
    const Statement statement(raw);
    if (code == SQLITE_OK) {
        const int columns = sqlite3_column_count(raw);
        while ((code = primary(sqlite3_step(raw))) == SQLITE_ROW) {
            Row row;
            for (int column = 0; column < columns; ++column) {
                row.insert(QString::fromUtf8(sqlite3_column_name(raw, column)), columnText(raw, column));
            }
            rows.push_back(std::move(row));
        }
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    // A statement that fails partway through gives no rows, even those already read.
    if (code != SQLITE_OK) rows.clear();
    if (result) *result = code;
    return rows;
}

int SqliteDatabase::quickCheck(QString *finding)
{
    int result = SQLITE_OK;
    const std::vector<Row> rows = query(QStringLiteral("PRAGMA quick_check"), &result);
    if (result != SQLITE_OK || rows.empty()) {
        *finding = errorMessage();
        // An empty answer with SQLITE_OK is still reported as damage.
        return result == SQLITE_OK ? SQLITE_CORRUPT : result;
    }
    // An intact file answers with the single row "ok"; a damaged one with a row per finding.
    const QString first = rows.front().value(QStringLiteral("quick_check"));
    if (first == QLatin1String("ok")) return SQLITE_OK;
    *finding = first;
    return SQLITE_CORRUPT;
}

QString SqliteDatabase::errorMessage() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
}

}  // namespace platform
