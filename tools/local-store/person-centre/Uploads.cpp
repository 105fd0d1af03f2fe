/*
 * Keeps shoppers' uploaded pictures in the state database's uploads table and hands them back by
 * name. keep gathers one form field's non-empty files and caps their count. It then has
 * UploadedPicture::drawAll check and redraw them all, and inserts each redrawn picture under a
 * fresh random name. photo looks a picture up by that name, and address builds the path a page
 * links to. createTables must have run before either keep or photo.
 */
#include "person-centre/Uploads.h"

#include "person-centre/UploadedPicture.h"
#include "state/Secrets.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

Uploads::Uploads(StateDatabase &database, const StoreClock &clock) : m_database(database), m_clock(clock) {}

void Uploads::createTables()
{
    // Deleting a user leaves their uploads in place with no owner.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS uploads ("
                       " name TEXT PRIMARY KEY,"
                       " user_id INTEGER REFERENCES users(id) ON DELETE SET NULL,"
                       " content_type TEXT NOT NULL,"
                       " bytes BLOB NOT NULL,"
                       " uploaded_at INTEGER NOT NULL)"));
}

std::optional<Uploads::Photo> Uploads::photo(const QString &name) const
{
    const auto rows =
        m_database.query(QStringLiteral("SELECT content_type, bytes FROM uploads WHERE name = ?"), {name});
    // An unknown name gives nothing; the caller decides the answer.
    if (rows.empty()) return std::nullopt;
    return Photo{rows.front()[0].toByteArray(), rows.front()[1].toByteArray()};
}

std::optional<QStringList> Uploads::keep(const StoreRequest &request, const QString &field, int maxCount,
                                         qint64 userId, QString *problem)
{
    // Counted before any is looked at, and every photo is checked before any is kept, so a refused
    // upload costs little and leaves nothing behind.
    QList<QByteArray> sent;
    for (const StoreRequest::File &file : request.files) {
        // Empty parts are dropped here, so they neither count toward maxCount nor reach drawAll:
        // with maxCount 2, three parts of which one is empty pass.
        if (file.name == field && !file.data.isEmpty()) sent.append(file.data);
    }
    if (sent.size() > maxCount) {
        *problem = QStringLiteral("最多上传%1张图片").arg(maxCount);
        return std::nullopt;
    }
    const std::optional<std::vector<UploadedPicture>> photos =
        UploadedPicture::drawAll(userId, request.caller, field, sent, problem);
    // drawAll has already written *problem.
    if (!photos) return std::nullopt;
    QStringList names;
    for (const UploadedPicture &photo : *photos) {
        // The extension is the redrawn picture's, not the one the upload claimed.
        const QString name =
            secrets::randomToken().left(32) + QLatin1Char('.') + QLatin1String(photo.extension);
        m_database.execute(
            QStringLiteral("INSERT INTO uploads (name, user_id, content_type, bytes, "
                           "uploaded_at) VALUES (?, ?, ?, ?, ?)"),
            {name, userId, QString::fromLatin1(photo.contentType), photo.bytes, m_clock.nowMs()});
        names.append(name);
    }
    return names;
}

QString Uploads::folder() { return QStringLiteral("/uploads/"); }

// folder() begins with '/', so `origin` should not end with one.
QString Uploads::address(const QString &origin, const QString &name) { return origin + folder() + name; }
