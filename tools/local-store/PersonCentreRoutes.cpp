/*
 * Serves the personal centre's profile, new-message flag and feedback calls, reading users and
 * writing feedback through the shared StateDatabase. profile and newMessages need a session that
 * m_sessions resolves from the request; feedback checks one only when a token is sent.
 * createTables has to have run before feedback stores anything. Feedback rows point at users with
 * ON DELETE SET NULL, so deleting a user keeps their feedback with no owner.
 */
#include "PersonCentreRoutes.h"

#include "MediaRoutes.h"
#include "RouteTable.h"
#include "Sessions.h"
#include "StateDatabase.h"
#include "StoreClock.h"

PersonCentreRoutes::PersonCentreRoutes(StateDatabase &database, const Sessions &sessions,
                                       const StoreClock &clock)
    : m_database(database), m_sessions(sessions), m_clock(clock)
{
}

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
    // A request without a usable session is answered with the refusal that resolve carries.
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    const auto rows = m_database.query(
        QStringLiteral(
            "SELECT picture, screen_name, mobilephone, gender, birth_year, birth_month, birth_day, "
            "province, city, district FROM users WHERE id = ?"),
        {*user.id});
    // A session whose user row is gone is answered as an expired login, with the status Sessions
    // uses for that.
    if (rows.empty())
        return StoreReply::refusal(Sessions::kExpiredStatus, QStringLiteral("登录已失效，请重新登录"));
    const StateDatabase::Row &row = rows.front();
    const QString picture = row[0].toString();
    const QJsonObject result{
        {QStringLiteral("profileImageUrl"),
         picture.isEmpty() ? QString() : MediaRoutes::pictureAddress(request.origin, picture)},
        {QStringLiteral("screenName"), row[1].toString()},
        {QStringLiteral("mobilephone"), row[2].toString()},
        {QStringLiteral("gender"), row[3].toString()},
        {QStringLiteral("birthYear"), row[4].toString()},
        {QStringLiteral("birthMonth"), row[5].toString()},
        {QStringLiteral("birthDay"), row[6].toString()},
        {QStringLiteral("province"), row[7].toString()},
        {QStringLiteral("city"), row[8].toString()},
        {QStringLiteral("district"), row[9].toString()},
        // No default address and no orders until the store keeps them.
        {QStringLiteral("addressId"), 0},
    };
    // The order counts are always zero, as no orders are read here.
    return StoreReply::success({{QStringLiteral("result"), result},
                                {QStringLiteral("wpayOrderCounts"), 0},
                                {QStringLiteral("waitOrderCounts"), 0},
                                {QStringLiteral("wcomOrderCounts"), 0}});
}

StoreReply PersonCentreRoutes::newMessages(const StoreRequest &request)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    // Messages come with the store's message list; until then there is never a new one.
    return StoreReply::success({{QStringLiteral("result"), 0}});
}

StoreReply PersonCentreRoutes::feedback(const StoreRequest &request)
{
    // Stays a null QVariant for an anonymous sender, which stores NULL in user_id.
    QVariant userId;
    // Only a non-empty token is checked; a token that does not resolve refuses the feedback
    // instead of falling back to anonymous.
    if (!request.text(QStringLiteral("token")).isEmpty()) {
        const Sessions::User user = m_sessions.resolve(request);
        if (!user) return user.refusal;
        userId = *user.id;
    }
    const QString content = request.text(QStringLiteral("content"));
    const QString phone = request.text(QStringLiteral("mobilephone")).trimmed();
    const QString qq = request.text(QStringLiteral("qq")).trimmed();
    // content is not trimmed, so its length counts any surrounding spaces; phone and qq were
    // trimmed above.
    if (content.isEmpty() || content.size() > kMaxFeedbackLength)
        return StoreReply::refusal(1, QStringLiteral("意见应在 1 到 %1 个字之间").arg(kMaxFeedbackLength));
    // At least one contact is needed, and each is limited to kMaxContactLength after trimming; qq
    // alone with an empty phone passes.
    if ((phone.isEmpty() && qq.isEmpty()) || phone.size() > kMaxContactLength ||
        qq.size() > kMaxContactLength)
        return StoreReply::refusal(1, QStringLiteral("请留下正确的联系方式"));
    m_database.execute(
        QStringLiteral(
            "INSERT INTO feedback (user_id, content, mobilephone, qq, system_version, app_version, "
            "received_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {userId, content, phone, qq, request.text(QStringLiteral("version")),
         request.text(QStringLiteral("appVersion")), m_clock.nowMs()});
    return StoreReply::success();
}
