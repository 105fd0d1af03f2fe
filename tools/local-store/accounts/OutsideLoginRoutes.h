#pragma once

#include "server/StoreReply.h"
#include "server/StoreRequest.h"
#include "state/RateLimits.h"

class OutsideLoginProvider;
class RouteTable;

// The outside-account provider's authorisation (POST /outside-login/authorize, with `platform` and the
// person's `account` key there): the account's uid, user name, picture and open id (none on Weibo), and
// an access token that /login4platform accepts once within `expiresIn` seconds. Anyone may ask, and an
// authorisation makes an account at the provider and a token that makes one here, so one address is
// authorised at most kAuthorizationsPerAddress times an hour, within the budget of outside logins
// (RateLimits); an authorisation refused (an unknown platform) spends nothing.
class OutsideLoginRoutes {
public:
    static constexpr RateLimits::Rule kAuthorizationsPerAddress{"outside-login-per-address", 30, 3600};

    OutsideLoginRoutes(OutsideLoginProvider &provider, RateLimits &limits);

    void addTo(RouteTable &routes);

private:
    StoreReply authorize(const StoreRequest &request);

    OutsideLoginProvider &m_provider;
    RateLimits &m_limits;
};
