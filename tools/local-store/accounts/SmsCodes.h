#pragma once

#include <QSet>
#include <QString>

#include <optional>

#include "accounts/SmsGateway.h"
#include "state/RateLimits.h"

class StateDatabase;
class StoreClock;

// SMS codes, sent and checked by the store alone: the client never sees a code. A send binds a fresh
// SMS token (from /sms/generateSMSToken) to a number, a purpose and a new four-digit code, which the
// SMS stand-in (SmsGateway) "sends"; tests read it through lastSentTo() (GET /_store/sms?phone=N). The call
// that finishes a flow (sign-up, password reset, binding) hands back the token, the number and the typed
// code, and redeem() accepts them once, within the code's lifetime, for the newest code of that number.
//
// Four digits fall to guessing unless tries are few: a code is void after kTriesPerCode wrong tries,
// and each number and each caller's address has a bounded number of checks an hour. Each caller's
// address also has a bounded number of tokens and sends an hour, so one caller can neither flood
// numbers with messages nor fill the state with tokens; and tokens, sends and checks, which need no
// account, spend from the budget of SMS codes (RateLimits), whatever addresses they come from. The
// state keeps digests of tokens and codes only, and forgets a token once it is used, replaced or out of date.
class SmsCodes {
public:
    enum class Purpose { NewNumber, Password };
    enum class SendResult {
        Sent,
        BadToken,
        TooOften,
        TooManyToday,
        TooManyFromCaller,
        OverShare,
        OverBudget
    };
    enum class Check { Accepted, Wrong, TooManyChecks, OverShare, OverBudget };

    static constexpr qint64 kTokenLifetimeSeconds = 10 * 60;
    static constexpr qint64 kCodeLifetimeSeconds = 5 * 60;
    static constexpr int kCodeDigits = 4;
    static constexpr int kTriesPerCode = 5;
    static constexpr RateLimits::Rule kResendPause{"sms-send-pause", 1, 30};
    static constexpr RateLimits::Rule kSendsPerDay{"sms-send-day", 10, 24 * 3600};
    static constexpr RateLimits::Rule kChecksPerNumber{"sms-check-number", 10, 3600};
    static constexpr RateLimits::Rule kChecksPerCaller{"sms-check-caller", 30, 3600};
    static constexpr RateLimits::Rule kTokensPerCaller{"sms-token-caller", 60, 3600};
    static constexpr RateLimits::Rule kSendsPerCaller{"sms-send-caller", 30, 3600};

    SmsCodes(StateDatabase &database, const StoreClock &clock, RateLimits &limits);

    void createTables();
    // A new SMS token for `caller` in *token, good for one send within kTokenLifetimeSeconds: Taken,
    // unless the caller had its tokens of the hour (Paced), its share of the SMS codes' budget
    // (OverShare), or that budget is spent (OverBudget).
    RateLimits::Verdict issueToken(const QString &caller, QString *token);
    // Sends a code for `purpose` to the number under `token`, for `caller`; earlier codes of the number
    // stop counting.
    SendResult send(const QString &token, const QString &mobilephone, Purpose purpose, const QString &caller);
    // Accepted, once, when `code` is the live code sent to `mobilephone` for `purpose` under `token`;
    // a check from `caller` beyond the hourly limits or the SMS codes' budget is not made at all. A call that
    // runs again after slow work (a password's hash) keeps the verdict its code had when the call came: wrong
    // tries of others that voided the code meanwhile came after it. While that call is under way the
    // token is its own: any other call that names it is answered Wrong, as it will be once the token is
    // used up.
    Check redeem(const QString &token, const QString &mobilephone, const QString &code, Purpose purpose,
                 const QString &caller);

    // The newest message the gateway sent to `mobilephone`.
    std::optional<SmsGateway::Message> lastSentTo(const QString &mobilephone) const;

private:
    // Drops the tokens nobody can use any more.
    void forgetStale();
    // Whether `token` is an SMS token issued for a send and not yet used.
    bool tokenLive(const QString &token);
    // Drops `token`: it was used, or its code is void.
    void spend(const QString &token);
    Check check(const QString &token, const QString &mobilephone, const QString &code, Purpose purpose);

    StateDatabase &m_database;
    const StoreClock &m_clock;
    RateLimits &m_limits;
    SmsGateway m_gateway;
    // The digests of the tokens whose code a call under way was accepted with (redeem).
    QSet<QString> m_claimed;
};
