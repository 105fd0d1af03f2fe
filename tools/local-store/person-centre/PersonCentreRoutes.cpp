/*
 * Serves three personal-centre calls. The profile summary reuses ProfileRoutes::record() and adds
 * three counters from the order-counting function given at construction. The new-message flag asks
 * NoticeBoard::hasUnread(), which also welcomes a first-time user. Feedback is checked field by
 * field, then spends from the rate-limit budget, and only then is it written to the feedback
 * table. createTables() has to run before feedback can be stored.
 */
#include "person-centre/PersonCentreRoutes.h"

#include "accounts/Sessions.h"
#include "person-centre/NoticeBoard.h"
#include "person-centre/ProfileRoutes.h"
#include "server/RouteTable.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

PersonCentreRoutes::PersonCentreRoutes(StateDatabase &database, const Sessions &sessions,
                                       const StoreClock &clock, RateLimits &limits,
                                       const ProfileRoutes &profiles, NoticeBoard &notices,
                                       OrderCounter countOrders)
    : m_database(database),
      m_sessions(sessions),
      m_clock(clock),
      m_limits(limits),
      m_profiles(profiles),
      m_notices(notices),
      m_countOrders(std::move(countOrders))
{
}

// user_id may be NULL and is set to NULL when its account is deleted, so feedback without a
// session, or from a deleted account, is kept.
void PersonCentreRoutes::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS feedback ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " user_id INTEGER REFERENCES users(id) ON DELETE SET NULL,"
                       " content TEXT NOT NULL,"
                       " mobilephone TEXT NOT NULL,"
                       " qq TEXT NOT NULL,"
                       " system_version TEXT NOT NULL,"
                       " app_version TEXT NOT NULL,"
                       " received_at INTEGER NOT NULL)"));
}

void PersonCentreRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/listProfile/v3"),
               [this](const StoreRequest &request) { return profile(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/isNewInfo"),
               [this](const StoreRequest &request) { return newMessages(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/insertSuggest"),
               [this](const StoreRequest &request) { return feedback(request); });
}

StoreReply PersonCentreRoutes::profile(const StoreRequest &request)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    const std::optional<QJsonObject> result = m_profiles.record(*user.id, request.origin);
    // A live session whose user row is gone gets the expired-session reply rather than an empty
    // profile.
    if (!result) return Sessions::expired();
    // The counters are computed on each request by the function handed in; nothing about them is
    // cached here.
    const OrderCounts orders = m_countOrders(*user.id);
    return StoreReply::success({{QStringLiteral("result"), *result},
                                {QStringLiteral("wpayOrderCounts"), orders.awaitingPayment},
                                {QStringLiteral("waitOrderCounts"), orders.awaitingReceipt},
                                {QStringLiteral("wcomOrderCounts"), orders.awaitingReview}});
}

StoreReply PersonCentreRoutes::newMessages(const StoreRequest &request)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    // The reply is 1 for any unread message and 0 for none.
    return StoreReply::success({{QStringLiteral("result"), m_notices.hasUnread(*user.id) ? 1 : 0}});
}

StoreReply PersonCentreRoutes::feedback(const StoreRequest &request)
{
    // userId stays a null QVariant when no token is sent, which stores NULL in user_id.
    QVariant userId;
    // A token that is sent but is not live is refused; the feedback is not stored as anonymous
    // instead.
    if (!request.text(QStringLiteral("token")).isEmpty()) {
        const Sessions::User user = m_sessions.resolve(request);
        if (!user) return user.refusal;
        userId = *user.id;
    }
    const QString content = request.text(QStringLiteral("content"));
    const QString phone = request.text(QStringLiteral("mobilephone")).trimmed();
    const QString qq = request.text(QStringLiteral("qq")).trimmed();
    // The content is not trimmed, and its length is QString::size(), in UTF-16 units. For example,
    // 200 units pass and 201 are refused.
    if (content.isEmpty() || content.size() > kMaxFeedbackLength)
        return StoreReply::refusal(1, QStringLiteral("意见应在 1 到 %1 个字之间").arg(kMaxFeedbackLength));
    // At least one contact is needed after trimming, and each is at most 11 units. For example, an
    // empty phone with a QQ number passes, but a 12-digit phone is refused.
    if ((phone.isEmpty() && qq.isEmpty()) || phone.size() > kMaxContactLength ||
        qq.size() > kMaxContactLength)
        return StoreReply::refusal(1, QStringLiteral("请留下正确的联系方式"));
    const QString system = request.text(QStringLiteral("version"));
    const QString app = request.text(QStringLiteral("appVersion"));
    if (system.size() > kMaxVersionLength || app.size() > kMaxVersionLength)
        return StoreReply::refusal(1, QStringLiteral("版本号不能超过%1个字符").arg(kMaxVersionLength));
    // The limit is checked only after every field is valid, so a refused form spends no budget.
    // The take names the caller's address and every text, under the per-address rule of 10 per
    // 3600. RateLimits::refusal() turns a refused take into a reply.
    if (auto refused = RateLimits::refusal(
            m_limits.take(
                {WriteBudget::Kind::Feedback, request.caller, {}, 1, {content, phone, qq, system, app}},
                {{kFeedbackPerAddress, request.caller}}),
            QStringLiteral("意见提交太频繁，请一小时后再试")))
        return *refused;
    // received_at comes from the clock, and the texts are stored as checked: phone and qq trimmed,
    // the others not.
    m_database.execute(
        QStringLiteral(
            "INSERT INTO feedback (user_id, content, mobilephone, qq, system_version, app_version, "
            "received_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {userId, content, phone, qq, system, app, m_clock.nowMs()});
    return StoreReply::success();
}
