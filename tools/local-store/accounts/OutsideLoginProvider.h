#pragma once

#include <QString>

#include <optional>

class StateDatabase;
class StoreClock;

// Stand-in for the outside-account providers (Weibo, WeChat, QQ). The client's outside-login service
// authorises at POST /outside-login/authorize (OutsideLoginRoutes) with the platform name ("sina",
// "wxsession", "qq") and the key of the person's account there; the provider answers the account (uid, user
// name, picture, open id, except on Weibo, which has none) and a short-lived access token for that uid. The
// store's /login4platform accepts an outside login only with a live token the provider issued for that very
// platform and uid, and each token only once, so a forged uid logs nobody in.
class OutsideLoginProvider {
public:
    static constexpr qint64 kTokenLifetimeSeconds = 10 * 60;

    struct Account {
        QString uid;
        QString userName;
        QString picture;  // a picture of the store's PictureShop
    };

    // An authorisation: the person's account there and a new access token for it.
    struct Authorization {
        Account account;
        QString openId;  // empty on Weibo
        QString accessToken;
    };

    OutsideLoginProvider(StateDatabase &database, const StoreClock &clock);

    void createTables();

    // Whether the provider authorises `account` at `platform` ("sina", "wxsession", "qq"): a platform it
    // knows, and a key that is not empty.
    static bool knows(const QString &platform, const QString &account);
    // Authorises the person whose account at `platform` has the key `account`, which the provider knows;
    // the provider makes the account on its first authorisation. Tokens that were never used go once
    // their time is up.
    Authorization authorize(const QString &platform, const QString &account);

    // The account that `accessToken` was issued for, when it is live and was issued for `platformId`
    // ("3" Weibo, "1" WeChat, "2" QQ) and `uid`.
    std::optional<Account> holder(const QString &platformId, const QString &uid,
                                  const QString &accessToken) const;
    // Uses the token up: it logs in once.
    void useUp(const QString &accessToken);

private:
    StateDatabase &m_database;
    const StoreClock &m_clock;
};
