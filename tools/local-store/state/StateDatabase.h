#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;

// The store's state: one SQLite file under the state folder (or memory, for a store that forgets on
// exit), whose shape carries a version (StateSchema). Every area of the store creates its own tables
// at start (CREATE TABLE IF NOT EXISTS) and
// reaches them only through query() and execute(), whose values are always bound parameters, never
// text pasted into the SQL. The server runs each request inside one transaction (inTransaction), so a
// request's writes land together or not at all.
//
// Parameters and columns are QVariants: integers (qint64), texts (QString), doubles, byte arrays and
// null (an invalid QVariant). One thread at a time: the store serves its calls one after another.
//
// A disk without room stops writes, not reads. Where the file cannot even be opened for writing (the
// log files SQLite keeps beside it need room of their own), it is opened for reading alone, as it
// stands (readOnly()): every write then fails, and outOfRoom() tells that failure from others.
class StateDatabase {
public:
    using Row = QVariantList;

    // Opens (creating when needed) <folder>/store.sqlite3; an empty folder keeps the state in memory.
    // `reset` deletes the file first. On a disk without room, an existing file is opened for reading
    // alone. Null with *error when the folder or the file cannot be used.
    static std::unique_ptr<StateDatabase> open(const QString &folder, bool reset, QString *error);
    // Opens the file again, for reading alone (see above); false with *error when it cannot be read.
    bool reopenForReading(QString *error);
    ~StateDatabase();
    StateDatabase(const StateDatabase &) = delete;
    StateDatabase &operator=(const StateDatabase &) = delete;

    // One statement; false (and failed() true until the transaction ends) when SQLite refuses it.
    bool execute(const QString &sql, const QVariantList &parameters = {});
    // The rows of one statement; empty when SQLite refuses it (failed() tells that from no rows).
    std::vector<Row> query(const QString &sql, const QVariantList &parameters = {});
    // The first column of the first row; an invalid QVariant when there is no row.
    QVariant value(const QString &sql, const QVariantList &parameters = {});
    qint64 lastInsertId() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int changes() const;

    // Runs `work` in a transaction: committed when no statement failed meanwhile, else rolled back
    // and *rolledBack set; rolled back as well when `work` throws, which goes on to the caller.
    // Transactions do not nest: `work` must not call inTransaction.
    template <class Result>
    Result inTransaction(const std::function<Result()> &work, bool *rolledBack)
    {
        begin();
        try {
            Result result = work();
            *rolledBack = !finish();
            return result;
        } catch (...) {
            rollBack();
            throw;
        }
    }
    bool failed() const { return m_failed; }
    QString lastError() const { return m_lastError; }
    QString filePath() const { return m_path; }
    bool readOnly() const { return m_readOnly; }
    // Whether the last statement that failed wanted to write where nothing can be written: the disk
    // has no room, or the file is open for reading alone.
    bool outOfRoom() const;

private:
    StateDatabase() = default;
    struct Statement;
    std::unique_ptr<Statement> prepare(const QString &sql, const QVariantList &parameters);
    bool keepOnFile();
    bool openFile(bool forReading, QString *error);
    void noteFailure();
    void begin();
    bool finish();
    void rollBack();

    sqlite3 *m_db = nullptr;
    QString m_path;
    bool m_failed = false;
    int m_lastErrorCode = 0;
    QString m_lastError;
    bool m_readOnly = false;
};
