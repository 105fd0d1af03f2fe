/*
 * Wraps one SQLite connection to the state file, or to an in-memory database when no folder is
 * given. Statements are prepared, bound by value type and stepped to the end. Each failure sets
 * `m_failed` and the last error, which `finish` reads to choose between commit and rollback for
 * the transaction opened by `begin`. When the disk has no room, `open` falls back to opening the
 * existing file for reading alone.
 */
#include "state/StateDatabase.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

struct StateDatabase::Statement {
    sqlite3_stmt *handle = nullptr;
    // The handle is finalised whenever the Statement dies, early returns included; finalising a
    // null handle does nothing.
    ~Statement() { sqlite3_finalize(handle); }
};

namespace {

const QString kFileName = QStringLiteral("store.sqlite3");

int bind(sqlite3_stmt *statement, int index, const QVariant &value)
{
    // An invalid QVariant binds NULL, and integers and bools bind as 64-bit integers (true as 1).
    switch (value.typeId()) {
        case QMetaType::UnknownType:
            return sqlite3_bind_null(statement, index);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Bool:
            return sqlite3_bind_int64(statement, index, value.toLongLong());
        case QMetaType::Double:
            return sqlite3_bind_double(statement, index, value.toDouble());
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since `bytes` and `text` are destroyed
            // when bind returns.
            return sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                       SQLITE_TRANSIENT);
        }
        // Every other type, QString included, is bound as UTF-8 text.
        default: {
            const QByteArray text = value.toString().toUtf8();
            return sqlite3_bind_text64(statement, index, text.constData(), sqlite3_uint64(text.size()),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
        }
    }
}

QVariant column(sqlite3_stmt *statement, int index)
{
    // Integers come back as qint64 and NULL as an invalid QVariant, on which toLongLong gives 0.
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER:
            return qint64(sqlite3_column_int64(statement, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, index);
        case SQLITE_TEXT:
            // The byte length is passed so that text holding a NUL character is read whole.
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, index)),
                                     sqlite3_column_bytes(statement, index));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, index)),
                              sqlite3_column_bytes(statement, index));
        default:
            return QVariant();
    }
}

}  // namespace

std::unique_ptr<StateDatabase> StateDatabase::open(const QString &folder, bool reset, QString *error)
{
    std::unique_ptr<StateDatabase> database(new StateDatabase);
    // With no folder, nothing touches the disk, and `reset` has nothing to remove.
    if (folder.isEmpty()) {
        database->m_path = QStringLiteral(":memory:");
    } else {
        if (!QDir().mkpath(folder)) {
            *error = QStringLiteral("cannot create the state folder %1").arg(folder);
            return nullptr;
        }
        database->m_path = QDir(folder).filePath(kFileName);
        if (reset) {
            // The file is removed along with its rollback journal, write-ahead log and
            // shared-memory index, so no log of the old state is left beside the new file.
            for (const QString &suffix :
                 {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
                QFile::remove(database->m_path + suffix);
        }
    }
    if (database->openFile(false, error)) return database;
    // The fallback is tried only for an existing file whose failure code means no room or no
    // writing; otherwise `error` holds `openFile`'s message.
    if (folder.isEmpty() || !database->outOfRoom() || !QFile::exists(database->m_path)) return nullptr;
    return database->reopenForReading(error) ? std::move(database) : nullptr;
}

bool StateDatabase::reopenForReading(QString *error)
{
    qWarning("local store: no room on the disk to write %s: it is open for reading alone",
             qPrintable(m_path));
    return openFile(true, error);
}

bool StateDatabase::openFile(bool forReading, QString *error)
{
    // The connection is closed first so that `openFile` can be called a second time; closing a
    // null connection does nothing.
    sqlite3_close(m_db);
    m_db = nullptr;
    m_readOnly = forReading;
    m_failed = false;
    const bool onFile = m_path != QLatin1String(":memory:");
    // Without SQLITE_OPEN_CREATE, opening for reading fails on a missing file rather than creating
    // an empty one.
    const int flags = SQLITE_OPEN_READWRITE | (forReading ? 0 : SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(m_path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        *error = QStringLiteral("cannot open %1: %2")
                     .arg(m_path,
                          m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory"));
        return false;
    }
    // For reading alone: the log's index in memory rather than in a file beside it, which would need
    // room (and so no other program uses the file meanwhile), and no statement that writes.
    const bool ready = (!forReading || (execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")) &&
                                        execute(QStringLiteral("PRAGMA query_only = ON")))) &&
                       execute(QStringLiteral("PRAGMA foreign_keys = ON")) && (!onFile || keepOnFile());
    if (!ready) *error = QStringLiteral("cannot use %1: %2").arg(m_path, m_lastError);
    return ready;
}

bool StateDatabase::keepOnFile()
{
    // Opened for reading, the journal mode is left as it is; this query only proves that the
    // schema can be read.
    if (m_readOnly) return value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")).isValid();
    // For its user alone; SQLite gives the log files it makes beside it the file's permissions.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    // A commit appends to the write-ahead log and waits for no disk: a store that is killed keeps
    // every call it answered; only a power cut could cost the last few.
    return execute(QStringLiteral("PRAGMA journal_mode = WAL")) &&
           execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
}

StateDatabase::~StateDatabase() { sqlite3_close(m_db); }

std::unique_ptr<StateDatabase::Statement> StateDatabase::prepare(const QString &sql,
                                                                 const QVariantList &parameters)
{
    auto statement = std::make_unique<Statement>();
    // A length of -1 makes SQLite read the SQL up to its terminating NUL.
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement->handle, nullptr) != SQLITE_OK) {
        noteFailure();
        return nullptr;
    }
    for (int i = 0; i < parameters.size(); ++i) {
        // SQLite numbers its parameters from 1, so the list's first value binds to index 1.
        if (bind(statement->handle, i + 1, parameters[i]) != SQLITE_OK) {
            noteFailure();
            return nullptr;
        }
    }
    return statement;
}

bool StateDatabase::execute(const QString &sql, const QVariantList &parameters)
{
    const std::unique_ptr<Statement> statement = prepare(sql, parameters);
    if (!statement) return false;
    int step = SQLITE_ROW;
    while (step == SQLITE_ROW) step = sqlite3_step(statement->handle);
    if (step != SQLITE_DONE) {
        noteFailure();
        return false;
    }
    return true;
}

std::vector<StateDatabase::Row> StateDatabase::query(const QString &sql, const QVariantList &parameters)
{
    std::vector<Row> rows;
    const std::unique_ptr<Statement> statement = prepare(sql, parameters);
    if (!statement) return rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement->handle)) == SQLITE_ROW) {
        Row row;
        const int columns = sqlite3_column_count(statement->handle);
        for (int i = 0; i < columns; ++i) row.append(column(statement->handle, i));
        rows.push_back(std::move(row));
    }
    if (step != SQLITE_DONE) {
        noteFailure();
        // Rows read before a failure are dropped, so an empty result means either no rows or a
        // failure, and `m_failed` tells which.
        rows.clear();
    }
    return rows;
}

QVariant StateDatabase::value(const QString &sql, const QVariantList &parameters)
{
    const std::vector<Row> rows = query(sql, parameters);
    // `value` returns the first column of the first row; for example, COUNT(*) always yields one
    // row, while a query matching nothing gives an invalid QVariant.
    return rows.empty() || rows.front().isEmpty() ? QVariant() : rows.front().front();
}

qint64 StateDatabase::lastInsertId() const { return sqlite3_last_insert_rowid(m_db); }

int StateDatabase::changes() const { return sqlite3_changes(m_db); }

bool StateDatabase::outOfRoom() const
{
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE, 778, masks to
    // SQLITE_IOERR, 10.
    const int code = m_lastErrorCode & 0xff;
    return code == SQLITE_FULL || code == SQLITE_READONLY || code == SQLITE_IOERR;
}

void StateDatabase::noteFailure()
{
    // The SQL and SQLite's message go to the log; the bound values (passwords, codes) never do.
    m_failed = true;
    // The code and message are read at once, before another call on the connection replaces them.
    m_lastErrorCode = sqlite3_extended_errcode(m_db);
    m_lastError = QString::fromUtf8(sqlite3_errmsg(m_db));
    qWarning("local store: a statement failed: %s", qPrintable(m_lastError));
}

void StateDatabase::begin()
{
    // `m_failed` is cleared so that a failure outside this transaction does not roll it back.
    // BEGIN IMMEDIATE takes the write lock at the start rather than at the first write.
    m_failed = false;
    // A connection that only reads takes no lock for writing.
    execute(m_readOnly ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
}

bool StateDatabase::finish()
{
    // COMMIT is not tried once a statement inside the transaction has failed, so one failure rolls
    // back every write since `begin`.
    const bool ok = !m_failed && execute(QStringLiteral("COMMIT"));
    if (!ok) rollBack();
    return ok;
}

void StateDatabase::rollBack()
{
    // A commit that failed for lack of room may have rolled the transaction back already.
    if (!sqlite3_get_autocommit(m_db)) execute(QStringLiteral("ROLLBACK"));
    // Clearing `m_failed` lets the next transaction start clean.
    m_failed = false;
}
