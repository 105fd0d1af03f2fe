#pragma once

#include <QString>

#include "platform/foundation/Value.h"
#include "platform/http/HttpClient.h"

// The one dictionary a request's callback receives. `status` is always text: on success the whole
// reply with `status` "0"; on a refusal or a transport failure exactly `status` (its "%@" text) and
// `result` (the message to show).
class ResponseEnvelope {
public:
    // How a call recognises a refusal that means the stored login has expired (status -6).
    enum class SessionCheck {
        IntegerValue,  // the integer value of the status text is -6 ("-06" counts)
        ExactText,     // the status text is exactly "-6"
        None,          // the call never treats a refusal as an expired session
    };

    struct Outcome;

    ResponseEnvelope() = default;
    explicit ResponseEnvelope(platform::Value dictionary);

    // Everything a call makes of a finished transfer, with no side effects, so that every reply can
    // be checked (and fuzzed) without a network.
    static Outcome fromResult(const platform::HttpResult &result, SessionCheck check);

    QString status() const;
    const platform::Value &result() const;
    const platform::Value &operator[](const QString &key) const;
    bool isSuccess() const;
    // The whole dictionary; copy it to change it.
    const platform::Value &dictionary() const;

private:
    platform::Value m_dictionary;
};

struct ResponseEnvelope::Outcome {
    ResponseEnvelope envelope;
    // The reply was a refusal that, for this call, means the stored login must be cleared before
    // the callback runs.
    bool sessionExpired = false;
};
