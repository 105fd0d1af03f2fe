#include "accounts/SmsCodes.h"

#include "server/SlowWork.h"
#include "state/Secrets.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

QString purposeName(SmsCodes::Purpose purpose)
{
    return purpose == SmsCodes::Purpose::Password ? QStringLiteral("password") : QStringLiteral("new-number");
}

// The code is digested with its token, so that the ten thousand codes cannot be tried against a copy
// of the state.
QString codeDigest(const QString &token, const QString &code)
{
    return secrets::digest(token + QLatin1Char(':') + code);
}

}  // namespace

SmsCodes::SmsCodes(StateDatabase &database, const StoreClock &clock, RateLimits &limits)
    : m_database(database), m_clock(clock), m_limits(limits)
{
}

void SmsCodes::createTables()
{
    // Earlier states kept the codes themselves.
    m_database.execute(QStringLiteral("DROP TABLE IF EXISTS sms_tokens"));
    // state: issued (no code yet) or sent; a used, replaced or void code's row is deleted.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS sms_codes ("
                       " token_digest TEXT PRIMARY KEY,"
                       " issued_at INTEGER NOT NULL,"
                       " state TEXT NOT NULL DEFAULT 'issued',"
                       " mobilephone TEXT,"
                       " purpose TEXT,"
                       " code_digest TEXT,"
                       " sent_at INTEGER,"
                       " wrong_tries INTEGER NOT NULL DEFAULT 0)"));
    m_database.execute(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS sms_codes_by_phone ON sms_codes (mobilephone, purpose, state)"));
}

void SmsCodes::forgetStale()
{
    const qint64 now = m_clock.nowMs();
    m_database.execute(QStringLiteral("DELETE FROM sms_codes WHERE (state = 'issued' AND issued_at < ?) OR "
                                      "(state = 'sent' AND sent_at < ?)"),
                       {now - kTokenLifetimeSeconds * 1000, now - kCodeLifetimeSeconds * 1000});
}

RateLimits::Verdict SmsCodes::issueToken(const QString &caller, QString *token)
{
    const RateLimits::Verdict verdict =
        m_limits.take({WriteBudget::Kind::SmsCodes, caller, {}, 1, {}}, {{kTokensPerCaller, caller}});
    if (verdict != RateLimits::Verdict::Taken) return verdict;
    forgetStale();
    *token = secrets::randomToken();
    m_database.execute(QStringLiteral("INSERT INTO sms_codes (token_digest, issued_at) VALUES (?, ?)"),
                       {secrets::digest(*token), m_clock.nowMs()});
    return verdict;
}

bool SmsCodes::tokenLive(const QString &token)
{
    forgetStale();
    return m_database
        .value(QStringLiteral("SELECT 1 FROM sms_codes WHERE token_digest = ? AND state = 'issued'"),
               {secrets::digest(token)})
        .isValid();
}

void SmsCodes::spend(const QString &token)
{
    m_database.execute(QStringLiteral("DELETE FROM sms_codes WHERE token_digest = ?"),
                       {secrets::digest(token)});
}

SmsCodes::SendResult SmsCodes::send(const QString &token, const QString &mobilephone, Purpose purpose,
                                    const QString &caller)
{
    if (!tokenLive(token)) return SendResult::BadToken;
    if (!m_limits.allows(kSendsPerCaller, caller)) return SendResult::TooManyFromCaller;
    if (!m_limits.allows(kResendPause, mobilephone)) return SendResult::TooOften;
    if (!m_limits.allows(kSendsPerDay, mobilephone)) return SendResult::TooManyToday;
    // The token's row takes the number, which an index keeps as well.
    switch (m_limits.take(
        {WriteBudget::Kind::SmsCodes, caller, {}, 0, {mobilephone}},
        {{kSendsPerCaller, caller}, {kResendPause, mobilephone}, {kSendsPerDay, mobilephone}})) {
        case RateLimits::Verdict::Taken:
            break;
        case RateLimits::Verdict::OverShare:
            return SendResult::OverShare;
        case RateLimits::Verdict::Paced:
        case RateLimits::Verdict::OverBudget:
            return SendResult::OverBudget;
    }

    const qint64 now = m_clock.nowMs();
    const QString code = secrets::randomDigits(kCodeDigits);
    m_database.execute(
        QStringLiteral("DELETE FROM sms_codes WHERE mobilephone = ? AND purpose = ? AND state = 'sent'"),
        {mobilephone, purposeName(purpose)});
    m_database.execute(
        QStringLiteral("UPDATE sms_codes SET state = 'sent', mobilephone = ?, purpose = ?, "
                       "code_digest = ?, sent_at = ? WHERE token_digest = ?"),
        {mobilephone, purposeName(purpose), codeDigest(token, code), now, secrets::digest(token)});
    m_gateway.send(mobilephone, {code, purposeName(purpose), now}, kCodeLifetimeSeconds / 60);
    return SendResult::Sent;
}

SmsCodes::Check SmsCodes::redeem(const QString &token, const QString &mobilephone, const QString &code,
                                 Purpose purpose, const QString &caller)
{
    const QString accepted =
        QStringList{QStringLiteral("sms-code"), token, mobilephone, code, purposeName(purpose)}.join(
            QLatin1Char(' '));
    // A right code's call goes on to hash a password, which rolls back the check it noted: its place
    // is held meanwhile, and a run after the hash is admitted on it.
    switch (m_limits.admitWrite({WriteBudget::Kind::SmsCodes, caller, {}, 0, {}},
                                {{kChecksPerNumber, mobilephone}, {kChecksPerCaller, caller}})) {
        case RateLimits::Verdict::Taken:
            break;
        case RateLimits::Verdict::Paced:
            return Check::TooManyChecks;
        case RateLimits::Verdict::OverShare:
            return Check::OverShare;
        case RateLimits::Verdict::OverBudget:
            return Check::OverBudget;
    }
    m_limits.note(kChecksPerNumber, mobilephone);
    m_limits.note(kChecksPerCaller, caller);
    if (SlowWork::passedBefore(accepted)) {
        // What the earlier run did was rolled back: the token goes again.
        spend(token);
        return Check::Accepted;
    }
    // The token of a call still under way that its code was accepted for is that call's: it is used up
    // once that call ends, and no other call finishes with it meanwhile.
    const QString tokenDigest = secrets::digest(token);
    if (m_claimed.contains(tokenDigest)) return Check::Wrong;
    const Check verdict = check(token, mobilephone, code, purpose);
    if (verdict == Check::Accepted) {
        SlowWork::notePassed(accepted);
        m_claimed.insert(tokenDigest);
        SlowWork::whenFinished([this, tokenDigest] { m_claimed.remove(tokenDigest); });
    }
    return verdict;
}

SmsCodes::Check SmsCodes::check(const QString &token, const QString &mobilephone, const QString &code,
                                Purpose purpose)
{
    forgetStale();
    const QString tokenDigest = secrets::digest(token);
    const auto rows =
        m_database.query(QStringLiteral("SELECT code_digest, wrong_tries FROM sms_codes WHERE "
                                        "token_digest = ? AND state = 'sent' AND mobilephone = ? "
                                        "AND purpose = ?"),
                         {tokenDigest, mobilephone, purposeName(purpose)});
    if (rows.empty()) return Check::Wrong;
    if (!code.isEmpty() && secrets::sameText(rows.front()[0].toString(), codeDigest(token, code))) {
        spend(token);
        return Check::Accepted;
    }
    // The last wrong try voids the code: the shopper asks for a new one.
    if (rows.front()[1].toInt() + 1 >= kTriesPerCode) {
        spend(token);
    } else {
        m_database.execute(
            QStringLiteral("UPDATE sms_codes SET wrong_tries = wrong_tries + 1 WHERE token_digest = ?"),
            {tokenDigest});
    }
    return Check::Wrong;
}

std::optional<SmsGateway::Message> SmsCodes::lastSentTo(const QString &mobilephone) const
{
    return m_gateway.lastTo(mobilephone);
}
