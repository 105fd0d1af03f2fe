#pragma once

#include <QString>

#include <optional>

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class RouteTable;
class StateDatabase;
class StoreClock;

// Stand-in for the outside-account providers (Weibo, WeChat, QQ). The client's outside-login service
// authorises at POST /outside-login/authorize with the platform name ("sina", "wxsession", "qq") and
// the key of the person's account there; the provider answers the account (uid, user name, picture,
// open id, except on Weibo, which has none) and a short-lived access token for that uid. The store's
// /login4platform accepts an outside login only with a live token the provider issued for that very
// platform and uid, and each token only once, so a forged uid logs nobody in.
class OutsideLoginProvider {
public:
    static constexpr qint64 kTokenLifetimeSeconds = 10 * 60;

    struct Account {
        QString uid;
        QString userName;
        QString picture;  // a picture of the store's PictureShop
    };

    OutsideLoginProvider(StateDatabase &database, const StoreClock &clock);

    void createTables();
    void addTo(RouteTable &routes);

    // The account that `accessToken` was issued for, when it is live and was issued for `platformId`
    // ("3" Weibo, "1" WeChat, "2" QQ) and `uid`; the token is used up.
    std::optional<Account> redeem(const QString &platformId, const QString &uid, const QString &accessToken);

private:
    StoreReply authorize(const StoreRequest &request);

    StateDatabase &m_database;
    const StoreClock &m_clock;
};
