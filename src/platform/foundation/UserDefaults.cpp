/*
 * Keeps settings as one JSON object in memory and writes the whole object to a file. Each change
 * marks the store dirty and queues at most one write on the main thread, so a burst of changes
 * costs one write. Loading replaces the values with the file's object. A file that cannot be read
 * or is not an object is moved aside; if that fails, writing is turned off so that the file is not
 * overwritten.
 */
#include "platform/foundation/UserDefaults.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/FileAside.h"
#include "platform/foundation/LogCategories.h"
#include "platform/foundation/PrivateFiles.h"

namespace platform {

UserDefaults &UserDefaults::standard()
{
    // The shared store starts with no path, so it keeps values in memory only until open() gives
    // it a file.
    static UserDefaults store{QString()};
    return store;
}

void UserDefaults::open(const QString &filePath) { standard().reopen(filePath); }

UserDefaults::UserDefaults(const QString &filePath) : m_path(filePath) { load(); }

UserDefaults::~UserDefaults() { synchronize(); }

void UserDefaults::reopen(const QString &filePath)
{
    Q_ASSERT(dispatch::isMainThread());
    // Pending changes go to the old file before the path changes, since load() replaces the
    // values.
    synchronize();
    m_path = filePath;
    m_writeCount = 0;
    load();
}

Value UserDefaults::value(const QString &key) const
{
    Q_ASSERT(dispatch::isMainThread());
    return m_values[key];
}

QString UserDefaults::string(const QString &key) const
{
    // Checks presence first, so an absent key always gives an empty QString.
    return contains(key) ? value(key).text() : QString();
}

qint64 UserDefaults::integer(const QString &key) const { return value(key).intValue(); }

bool UserDefaults::contains(const QString &key) const
{
    Q_ASSERT(dispatch::isMainThread());
    return m_values.contains(key);
}

void UserDefaults::set(const QString &key, const Value &value)
{
    Q_ASSERT(dispatch::isMainThread());
    // Setting a missing value removes the key, so a missing value is never stored.
    if (value.isMissing()) {
        remove(key);
        return;
    }
    m_values.insert(key, value);
    scheduleWrite();
}

void UserDefaults::remove(const QString &key)
{
    Q_ASSERT(dispatch::isMainThread());
    if (!contains(key)) return;
    m_values.remove(key);
    scheduleWrite();
}

QString UserDefaults::filePath() const { return m_path; }

int UserDefaults::writeCount() const { return m_writeCount; }

void UserDefaults::scheduleWrite()
{
    m_dirty = true;
    if (m_writeScheduled) return;
    m_writeScheduled = true;
    // A queued write that finds the weak pointer to m_lifetime expired does nothing instead of
    // touching the store.
    dispatch::toMain([this, lifetime = std::weak_ptr<int>(m_lifetime)] {
        if (lifetime.expired()) return;
        m_writeScheduled = false;
        synchronize();
    });
}

bool UserDefaults::synchronize()
{
    Q_ASSERT(dispatch::isMainThread());
    if (!m_dirty) return true;
    // A failed write leaves m_dirty set, so the next change or synchronize tries again; a store
    // with no path or marked unwritable reports false.
    if (m_path.isEmpty() || !m_writable || !writeFile()) return false;
    m_dirty = false;
    ++m_writeCount;
    return true;
}

bool UserDefaults::writeFile() const
{
    // The folder is made first, because QSaveFile writes a temporary file beside the target and
    // renames it on commit; if making it fails, the open below fails and is logged.
    makePrivateFolder(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(privateFileMode);
        file.write(m_values.toJson(true));
        if (file.commit()) return true;
    }
    // The values are never logged: the store holds the session token.
    qCWarning(logs::foundation) << "user defaults: cannot write" << m_path << file.errorString();
    return false;
}

void UserDefaults::load()
{
    m_values = Value(Value::Object{});
    m_dirty = false;
    m_writable = true;
    QFile file(m_path);
    if (m_path.isEmpty() || !file.exists()) return;
    QString reason;
    std::optional<Value> stored;
    if (file.open(QIODevice::ReadOnly))
        stored = Value::fromJson(file.readAll(), &reason);
    else
        reason = file.errorString();
    // Both an unreadable file and valid JSON of another type, such as an array, are treated as
    // damaged.
    if (stored && stored->isObject()) {
        m_values = *stored;
        return;
    }
    moveAside(stored ? QStringLiteral("not an object") : reason);
}

void UserDefaults::moveAside(const QString &reason)
{
    // An empty name back means the file is still in its place.
    const QString aside = moveFileAside(m_path);
    if (!aside.isEmpty()) {
        qCWarning(logs::foundation) << "user defaults: unreadable file" << m_path << "(" << reason
                                    << ") moved to" << aside;
        return;
    }
    // Starting empty would overwrite it with the next write; keep the changes in memory instead.
    m_writable = false;
    qCWarning(logs::foundation) << "user defaults: unreadable file" << m_path << "(" << reason
                                << ") could not be moved aside; changes are kept in memory only";
}

}  // namespace platform
