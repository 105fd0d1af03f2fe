#pragma once

#include <QString>

#include <functional>

#include "server/StoreReply.h"
#include "server/StoreRequest.h"
#include "state/RateLimits.h"

class Accounts;
class OutsideLoginProvider;
class RouteTable;
class Sessions;
class SmsCodes;

// The account's calls: login by number and password (/login), outside login (/login4platform),
// logout, and the three calls that finish an SMS flow: sign-up (/setPsword), password reset
// (/resetPsword) and binding a number to the logged-in account (/bangdingPhone). Each of the last
// three takes the SMS token, the number and the typed `code`, and goes through only when the code is
// the live one the store sent to that number for that flow; only then does it tell a sign-up that the
// number is registered, or a reset that it is not (the sends answer every number alike, SmsRoutes). Both
// logins take the lines the shopper put into the device's cart while logged out into the account's cart,
// and make the reports praised and the products liked from the device the account's; the login by
// number and password also tells the cart's count. An outside login needs no account here, and makes
// one, so it spends from the budget of outside logins (RateLimits); the login by number and password
// weighs no more than kWrongPasswords passwords of a number a quarter hour, however many come at once.
class AccountRoutes {
public:
    // Refusals the client reads by status.
    static constexpr int kWrongLogin = -10;
    static constexpr int kWrongCode = -11;
    static constexpr int kNumberTaken = -12;
    static constexpr int kOutsideLoginRefused = -13;
    static constexpr int kBadNumber = -40;
    static constexpr int kNotRegistered = -122;
    static constexpr RateLimits::Rule kWrongPasswords{"login-wrong-password", 5, 15 * 60};

    // What a login takes over from the device it comes from. The cart, the praised reports and the liked
    // products are kept by areas above this one, so the composition hands in how to reach them.
    struct DeviceHandover {
        // Makes what the device (`tokenContent`, empty for none) holds the user's.
        std::function<void(const QString &device, qint64 userId)> adopt;
        // How many goods the user's cart holds, which the login by number and password tells.
        std::function<qint64(qint64 userId, const QString &origin)> cartCount;
    };

    AccountRoutes(Accounts &accounts, Sessions &sessions, SmsCodes &codes, OutsideLoginProvider &provider,
                  RateLimits &limits, DeviceHandover handover);

    void addTo(RouteTable &routes);

private:
    StoreReply login(const StoreRequest &request);
    StoreReply outsideLogin(const StoreRequest &request);
    StoreReply logout(const StoreRequest &request);
    StoreReply signUp(const StoreRequest &request);
    StoreReply resetPassword(const StoreRequest &request);
    StoreReply bindPhone(const StoreRequest &request);

    Accounts &m_accounts;
    Sessions &m_sessions;
    SmsCodes &m_codes;
    OutsideLoginProvider &m_provider;
    RateLimits &m_limits;
    DeviceHandover m_handover;
};
