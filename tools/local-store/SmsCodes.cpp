/*
 * Keeps SMS tokens and codes in sms_tokens, one row per token that moves from issued to sent to
 * used or replaced. issueToken stores the digest of a fresh token. send checks that the token is
 * still issued and young, applies per-number pacing, retires the number's earlier codes for the
 * purpose and writes a new code into the token's row. redeem consumes a matching live row in one
 * update. A test route reads the newest code sent to a number.
 */
#include "SmsCodes.h"

#include <QJsonObject>

#include "RouteTable.h"
#include "Secrets.h"
#include "StateDatabase.h"
#include "StoreClock.h"

namespace {

QString purposeName(SmsCodes::Purpose purpose)
{
    // The stored purpose text. send and redeem both compare against it, so both must go through
    // this function.
    return purpose == SmsCodes::Purpose::Password ? QStringLiteral("password") : QStringLiteral("new-number");
}

}  // namespace

SmsCodes::SmsCodes(StateDatabase &database, const StoreClock &clock) : m_database(database), m_clock(clock) {}

void SmsCodes::createTables()
{
    // state: issued (no code yet), sent, used, replaced (a newer code went to the number).
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS sms_tokens ("
                       " token_digest TEXT PRIMARY KEY,"
                       " issued_at INTEGER NOT NULL,"
                       " state TEXT NOT NULL DEFAULT 'issued',"
                       " mobilephone TEXT,"
                       " purpose TEXT,"
                       " code TEXT,"
                       " sent_at INTEGER)"));
    // The index serves the per-number counts by sent_at in send and the newest-code lookup of the
    // test route.
    m_database.execute(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS sms_tokens_by_phone ON sms_tokens (mobilephone, sent_at)"));
}

QString SmsCodes::issueToken()
{
    const QString token = secrets::randomToken();
    m_database.execute(QStringLiteral("INSERT INTO sms_tokens (token_digest, issued_at) VALUES (?, ?)"),
                       {secrets::digest(token), m_clock.nowMs()});
    return token;
}

SmsCodes::SendResult SmsCodes::send(const QString &token, const QString &mobilephone, Purpose purpose)
{
    const qint64 now = m_clock.nowMs();
    const QString tokenDigest = secrets::digest(token);
    // A token is live only while it is still issued and was issued within kTokenLifetimeSeconds.
    // For example, issued at 1,000,000 ms and checked at 1,600,000 ms is exactly 600 s later and
    // still passes, because of the >=.
    const bool tokenLive =
        m_database
            .value(
                QStringLiteral("SELECT COUNT(*) FROM sms_tokens WHERE token_digest = ? AND state = 'issued' "
                               "AND issued_at >= ?"),
                {tokenDigest, now - kTokenLifetimeSeconds * 1000})
            .toLongLong() > 0;
    if (!tokenLive) return SendResult::BadToken;
    const QString sentSince =
        QStringLiteral("SELECT COUNT(*) FROM sms_tokens WHERE mobilephone = ? AND sent_at >= ?");
    // Any send to the number in the last 30 s blocks this one, whatever its purpose or token.
    if (m_database.value(sentSince, {mobilephone, now - kResendPauseSeconds * 1000}).toLongLong() > 0)
        return SendResult::TooOften;
    // Ten sends within a rolling 24 hours refuse the eleventh. Rows later marked used or replaced
    // still count, since only sent_at is tested.
    if (m_database.value(sentSince, {mobilephone, now - 24 * 3600 * 1000LL}).toLongLong() >= kSendsPerDay)
        return SendResult::TooManyToday;

    const QString code = secrets::randomDigits(kCodeDigits);
    // Earlier sent codes of the same number and purpose become replaced, so only the newest one
    // can be redeemed; codes for the other purpose stay live.
    m_database.execute(QStringLiteral("UPDATE sms_tokens SET state = 'replaced' WHERE mobilephone = ? AND "
                                      "purpose = ? AND state = 'sent'"),
                       {mobilephone, purposeName(purpose)});
    // The token leaves the issued state here, so it can never pass the live-token check again.
    m_database.execute(QStringLiteral("UPDATE sms_tokens SET state = 'sent', mobilephone = ?, purpose = ?, "
                                      "code = ?, sent_at = ? WHERE token_digest = ?"),
                       {mobilephone, purposeName(purpose), code, now, tokenDigest});
    // The stand-in for the SMS gateway: the shopper at the desk reads the code here.
    qInfo("local store: SMS to %s: 您的验证码是 %s，%lld 分钟内有效", qPrintable(mobilephone),
          qPrintable(code), kCodeLifetimeSeconds / 60);
    return SendResult::Sent;
}

bool SmsCodes::redeem(const QString &token, const QString &mobilephone, const QString &code, Purpose purpose)
{
    // An empty code is refused without touching the database.
    if (code.isEmpty()) return false;
    // One UPDATE both checks the code and consumes it. sent_at >= now − 300,000 keeps a code good
    // for five minutes inclusive, and a second redeem finds the state already 'used' and changes
    // nothing.
    m_database.execute(QStringLiteral("UPDATE sms_tokens SET state = 'used' WHERE token_digest = ? AND "
                                      "state = 'sent' AND mobilephone = ? AND purpose = ? AND code = ? AND "
                                      "sent_at >= ?"),
                       {secrets::digest(token), mobilephone, purposeName(purpose), code,
                        m_clock.nowMs() - kCodeLifetimeSeconds * 1000});
    // token_digest is the primary key, so the update touches at most one row, and exactly one
    // means success.
    return m_database.changes() == 1;
}

void SmsCodes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("GET"), QStringLiteral("/_store/sms"), [this](const StoreRequest &request) {
        // rowid breaks ties between sends in the same millisecond. Used and replaced codes are
        // returned too, with their state.
        const auto rows = m_database.query(
            QStringLiteral("SELECT code, sent_at, purpose, state FROM sms_tokens WHERE mobilephone = ? AND "
                           "sent_at IS NOT NULL ORDER BY sent_at DESC, rowid DESC LIMIT 1"),
            {request.text(QStringLiteral("phone"))});
        if (rows.empty()) return StoreReply::refusal(1, QStringLiteral("没有发往这个号码的短信"));
        const StateDatabase::Row &row = rows.front();
        return StoreReply::success(
            {{QStringLiteral("code"), row[0].toString()},
             {QStringLiteral("sentAt"), row[1].toLongLong()},
             {QStringLiteral("expiresAt"), row[1].toLongLong() + kCodeLifetimeSeconds * 1000},
             {QStringLiteral("purpose"), row[2].toString()},
             {QStringLiteral("state"), row[3].toString()}});
    });
}
