#pragma once

#include "accounts/SmsCodes.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class Accounts;
class RouteTable;

// The SMS calls: a fresh SMS token (GET /sms/generateSMSToken), then a send under it (GET, `token` and
// `phone`): /sendToPhoneWithToken for a number that has no account yet (sign-up, binding) and
// /sendToPhone4Psword for one that has (password reset). A send answers the token again and never
// the code. Whether a number has an account is told only under a live token, which that answer spends.
// The store's staff read the newest code sent to a number with GET /_store/sms?phone=N.
class SmsRoutes {
public:
    static constexpr int kBadToken = -9;
    static constexpr int kTooManyToday = -41;
    static constexpr int kTooOften = -42;

    SmsRoutes(const Accounts &accounts, SmsCodes &codes);

    void addTo(RouteTable &routes);

private:
    StoreReply send(const StoreRequest &request, SmsCodes::Purpose purpose);
    StoreReply lastSent(const StoreRequest &request) const;

    const Accounts &m_accounts;
    SmsCodes &m_codes;
};
