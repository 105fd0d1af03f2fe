#pragma once

#include <QHash>
#include <QString>

#include <optional>

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class StateDatabase;
class StoreClock;

// The sessions of logged-in users. A login opens one and hands its token to the client, which sends
// it back as `token` with `userId` on every call made for the user. Every area of the store resolves
// a request to its user here, so they all refuse a missing, unknown or closed session, or a `userId`
// that is not the session's, the same way: status -6, which makes the client log out.
// A session ends after kIdleLifetimeSeconds without use (by the store's clock), and every session of
// an account ends when its password is reset or its number changes (closeAll). Only a digest of each
// token is kept.
//
// Using a session writes nothing at once: its last use is kept in memory and written with the others
// at most every kLastUseWriteSeconds (writeLastUses), in a transaction of its own, so that a call that
// only reads still goes through when nothing can be written (a full disk). A restart forgets at most
// that much of the last uses, which only brings a session's end that much closer.
class Sessions {
public:
    static constexpr qint64 kIdleLifetimeSeconds = 30LL * 24 * 3600;
    static constexpr qint64 kLastUseWriteSeconds = 60;

    // The user of a request, or the refusal to answer with.
    struct User {
        std::optional<qint64> id;
        StoreReply refusal;
        explicit operator bool() const { return id.has_value(); }
    };

    // The answer to a call whose session has ended (or whose account has gone with it): the client
    // ends its login on it.
    static StoreReply expired();

    Sessions(StateDatabase &database, const StoreClock &clock);

    void createTables();
    // A new session of `userId`; returns its token.
    QString open(qint64 userId);
    // Ends the session of `token`, if there is one.
    void close(const QString &token);
    // Ends every session of the user.
    void closeAll(qint64 userId);
    // The user whose session the request names by `tokenKey` (`token` unless a call carries another
    // token under that key) and `userId`. Where a client sends only the token (`UserId::MayBeLeftOut`), the
    // token alone names the user; a `userId` that is sent must still be the session's. A session that
    // answers is used, which keeps it alive.
    enum class UserId { Required, MayBeLeftOut };
    User resolve(const StoreRequest &request, const QString &tokenKey = QStringLiteral("token"),
                 UserId userIdSent = UserId::Required) const;
    // Writes the last uses kept since the last write, and forgets the sessions that ended, when the last
    // write was kLastUseWriteSeconds ago or more; in a transaction of its own, so it must not be called
    // inside one. What cannot be written is kept for the next time.
    void writeLastUses();

private:
    StateDatabase &m_database;
    const StoreClock &m_clock;
    // Token digest -> the session's last use (ms since 1970) since the last write. Calls are served
    // one at a time, so no lock of its own.
    mutable QHash<QString, qint64> m_lastUse;
    qint64 m_lastUseWrite = 0;
};
