#pragma once

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class OutsideLoginProvider;
class RouteTable;

// The outside-account provider's authorisation (POST /outside-login/authorize, with `platform` and the
// person's `account` key there): the account's uid, user name, picture and open id (none on Weibo), and
// an access token that /login4platform accepts once within `expiresIn` seconds.
class OutsideLoginRoutes {
public:
    explicit OutsideLoginRoutes(OutsideLoginProvider &provider);

    void addTo(RouteTable &routes);

private:
    StoreReply authorize(const StoreRequest &request);

    OutsideLoginProvider &m_provider;
};
