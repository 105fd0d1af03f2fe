#pragma once

#include <QString>

struct sqlite3;

// One connection to an SQLite file, open for as long as the object lives.
class SqliteDatabase {
public:
    // Opens the file, creating it when it does not exist.
    explicit SqliteDatabase(const QString &path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // SQLite's primary result code of opening the file.
    int openResult() const { return m_openResult; }
    // Runs one statement that takes no parameters; returns SQLite's primary result code.
    int execute(const QString &sql);
    // PRAGMA quick_check, which reads every page: SQLITE_OK for an intact file, SQLITE_CORRUPT when
    // it reports damage (`*finding` gets what it found first), else the result code that stopped it.
    int quickCheck(QString *finding);
    QString errorMessage() const;

private:
    sqlite3 *m_db = nullptr;
    int m_openResult = 0;
};
