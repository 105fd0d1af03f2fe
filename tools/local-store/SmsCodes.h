#pragma once

#include <QString>

class StateDatabase;
class StoreClock;
class RouteTable;

// SMS codes, sent and checked by the store alone: the client never sees a code. A send binds a fresh
// SMS token (from /sms/generateSMSToken) to a number, a purpose and a new four-digit code, which the
// store "sends" by writing it to its log; tests read it through GET /_store/sms?phone=N. The call that
// finishes a flow (sign-up, password reset, binding) hands back the token, the number and the typed
// code, and redeem() accepts them once, within the code's lifetime, for the newest code of that number.
class SmsCodes {
public:
    enum class Purpose { NewNumber, Password };
    enum class SendResult { Sent, BadToken, TooOften, TooManyToday };

    static constexpr qint64 kTokenLifetimeSeconds = 10 * 60;
    static constexpr qint64 kCodeLifetimeSeconds = 5 * 60;
    static constexpr qint64 kResendPauseSeconds = 30;
    static constexpr int kSendsPerDay = 10;
    static constexpr int kCodeDigits = 4;

    SmsCodes(StateDatabase &database, const StoreClock &clock);

    void createTables();
    // A new SMS token, good for one send within kTokenLifetimeSeconds.
    QString issueToken();
    // Sends a code for `purpose` to the number under `token`; earlier codes of the number stop counting.
    SendResult send(const QString &token, const QString &mobilephone, Purpose purpose);
    // True, once, when `code` is the live code sent to `mobilephone` for `purpose` under `token`.
    bool redeem(const QString &token, const QString &mobilephone, const QString &code, Purpose purpose);

    // GET /_store/sms?phone=N: the newest code sent to N.
    void addTo(RouteTable &routes);

private:
    StateDatabase &m_database;
    const StoreClock &m_clock;
};
