#pragma once

#include "accounts/SmsCodes.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class RouteTable;

// The SMS calls: a fresh SMS token (GET /sms/generateSMSToken), then a send under it (GET, `token` and
// `phone`): /sendToPhoneWithToken for a number that should have no account yet (sign-up, binding) and
// /sendToPhone4Psword for one that should (password reset). A send answers the token again and never
// the code. It sends to a registered and a new number alike and answers them alike, so that nobody
// learns from it who is registered: the call that finishes the flow tells that, once the code sent to
// the number has proved that its caller holds it (AccountRoutes). Tokens and sends are bounded per
// caller (SmsCodes). The store's staff read the newest code sent to a number with GET
// /_store/sms?phone=N.
class SmsRoutes {
public:
    static constexpr int kBadToken = -9;
    static constexpr int kTooManyToday = -41;
    static constexpr int kTooOften = -42;

    explicit SmsRoutes(SmsCodes &codes);

    void addTo(RouteTable &routes);

private:
    StoreReply send(const StoreRequest &request, SmsCodes::Purpose purpose);
    StoreReply lastSent(const StoreRequest &request) const;

    SmsCodes &m_codes;
};
