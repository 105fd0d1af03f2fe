#pragma once

#include <QString>

#include <functional>

#include "account/AccountCalls.h"

class ResponseEnvelope;
class RPBaseViewController;

// The two steps of sending an SMS code: a fresh SMS token from /sms/generateSMSToken (a refusal shows
// its alert and ends the exchange), then, under a progress overlay, the send call with that token and
// the number. The store sends the code to the phone and keeps it; a reply that carries a code (under
// `result`) is handed on too, so a screen can compare what is typed, but none is needed.
class SmsExchange {
public:
    struct Sent {
        QString token;  // the send's `token`, or the token step's when the send gave none
        QString code;   // the reply's code, empty when it carried none
    };
    using Answer = std::function<void(const ResponseEnvelope &envelope, const Sent &sent)>;

    // `answer` runs with the send's envelope (the overlay already gone) unless the token step failed.
    static void send(RPBaseViewController &screen, AccountCalls::SmsPurpose purpose, const QString &phone,
                     Answer answer);
};
