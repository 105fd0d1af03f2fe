#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

struct sqlite3;

namespace platform {

// One connection to an SQLite file, open for as long as the object lives. Values go in as bound
// text parameters only, never pasted into the SQL; a null QString binds SQL NULL and reads back as one.
// Results are SQLite's primary result codes (SQLITE_OK, SQLITE_BUSY ...).
class SqliteDatabase {
public:
    // A result row: each column's text by column name; NULL is a null QString.
    using Row = QHash<QString, QString>;

    // Opens the file, creating it when it does not exist.
    explicit SqliteDatabase(const QString &path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // SQLite's primary result code of opening the file.
    int openResult() const { return m_openResult; }
    // Runs one statement, its `?` bound to `parameters` in order, and steps it to its end.
    int execute(const QString &sql, const QStringList &parameters = {});
    // The rows of one statement; `*result` (when given) gets SQLITE_OK, or the code that stopped it.
    // A statement SQLite refuses (a table that does not exist, say) gives no rows.
    std::vector<Row> query(const QString &sql, int *result = nullptr);

    // A write transaction that takes the file's write lock at once, and its two ends.
    int beginImmediate() { return execute(QStringLiteral("BEGIN IMMEDIATE")); }
    int commit() { return execute(QStringLiteral("COMMIT")); }
    int rollback() { return execute(QStringLiteral("ROLLBACK")); }

    // PRAGMA quick_check, which reads every page: SQLITE_OK for an intact file, SQLITE_CORRUPT when
    // it reports damage (`*finding` gets what it found first), else the result code that stopped it.
    int quickCheck(QString *finding);
    QString errorMessage() const;

private:
    sqlite3 *m_db = nullptr;
    int m_openResult = 0;
};

}  // namespace platform
