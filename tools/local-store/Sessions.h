#pragma once

#include <QString>

#include <optional>

#include "StoreReply.h"
#include "StoreRequest.h"

class StateDatabase;
class StoreClock;

// The sessions of logged-in users. A login opens one and hands its token to the client, which sends
// it back as `token` with `userId` on every call made for the user. Every area of the store resolves
// a request to its user here, so they all refuse a missing, unknown or closed session, or a `userId`
// that is not the session's, the same way: status -6, which makes the client log out.
// Only a digest of each token is kept.
class Sessions {
public:
    static constexpr int kExpiredStatus = -6;

    // The user of a request, or the refusal to answer with.
    struct User {
        std::optional<qint64> id;
        StoreReply refusal;
        explicit operator bool() const { return id.has_value(); }
    };

    Sessions(StateDatabase &database, const StoreClock &clock);

    void createTables();
    // A new session of `userId`; returns its token.
    QString open(qint64 userId);
    // Ends the session of `token`, if there is one.
    void close(const QString &token);
    // The user whose session the request names by `tokenKey` (`token` unless a call carries another
    // token under that key) and `userId`. Where a client sends only the token (`UserId::MayBeLeftOut`), the
    // token alone names the user; a `userId` that is sent must still be the session's.
    enum class UserId { Required, MayBeLeftOut };
    User resolve(const StoreRequest &request, const QString &tokenKey = QStringLiteral("token"),
                 UserId userIdSent = UserId::Required) const;

private:
    StateDatabase &m_database;
    const StoreClock &m_clock;
};
