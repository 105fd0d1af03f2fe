#pragma once

#include <functional>

#include "server/StoreReply.h"
#include "server/StoreRequest.h"
#include "state/RateLimits.h"

class NoticeBoard;
class ProfileRoutes;
class RouteTable;
class Sessions;
class StateDatabase;
class StoreClock;

// The personal centre's calls: the profile summary with the order counters (/listProfile/v3: orders
// awaiting payment, receipt and review), the
// new-message flag (/isNewInfo: 1 while the user has an unread message) and feedback (/insertSuggest, which
// anyone may send; a session, when one is sent, must be live and names the sender). Since feedback
// needs no account, each of its texts is bounded, one address sends at most kFeedbackPerAddress, and
// all of it spends from the budget of feedback (RateLimits).
class PersonCentreRoutes {
public:
    static constexpr int kMaxFeedbackLength = 200;
    static constexpr int kMaxContactLength = 11;
    static constexpr int kMaxVersionLength = 20;
    static constexpr RateLimits::Rule kFeedbackPerAddress{"feedback-per-address", 10, 3600};

    // The user's orders the summary counts. The orders are kept by an area above this one, so the
    // composition hands in how to count them.
    struct OrderCounts {
        qint64 awaitingPayment = 0;
        qint64 awaitingReceipt = 0;
        qint64 awaitingReview = 0;
    };
    using OrderCounter = std::function<OrderCounts(qint64 userId)>;

    PersonCentreRoutes(StateDatabase &database, const Sessions &sessions, const StoreClock &clock,
                       RateLimits &limits, const ProfileRoutes &profiles, NoticeBoard &notices,
                       OrderCounter countOrders);

    void createTables();
    void addTo(RouteTable &routes);

private:
    StoreReply profile(const StoreRequest &request);
    StoreReply newMessages(const StoreRequest &request);
    StoreReply feedback(const StoreRequest &request);

    StateDatabase &m_database;
    const Sessions &m_sessions;
    const StoreClock &m_clock;
    RateLimits &m_limits;
    const ProfileRoutes &m_profiles;
    NoticeBoard &m_notices;
    OrderCounter m_countOrders;
};
