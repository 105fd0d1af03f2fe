#pragma once

#include <QJsonObject>

#include <optional>

#include "accounts/Sessions.h"
#include "after-sale/AfterSaleCases.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class RouteTable;
class StoreClock;
class Uploads;

// The shopper's after-sale calls, each for a live session and the shopper's own cases:
// - /payback/reasonList: the reasons of a kind of claim (`applyStatus` 0 goods received, 1 not;
//   `applyType` 0 return and refund, 1 refund only, 2 exchange; goods not received take refunds only);
// - /payback/apply: an upload with the claim's twelve fields and up to eight photos under "files", for
//   one line of a paid order (goods received: once shipped, within seven days of receipt, and only for
//   goods the store takes back); one case under way per line. The reason is one of the kind's list or,
//   for a refund only (the refund request forms), the shopper's own words of at most 40 characters.
//   The case was paid what the order was charged for the claimed goods (ClaimAmounts) and refunds
//   that, less the postage for goods received, nothing for an exchange;
// - /payback/list (paged), /payback/stepList (the case and its steps), /payback/detail (the case as it
//   ended), /payback/cancel (withdraw a case under way), /payback/sendMsg (a message, 1 to 200
//   characters, to a case under way).
class AfterSaleRoutes {
public:
    static constexpr int kMaxPhotos = 8;
    static constexpr int kMaxOwnReasonLength = 40;
    static constexpr int kMaxTextLength = 200;
    static constexpr qint64 kClaimWindowMs = 7LL * 24 * 3600 * 1000;

    AfterSaleRoutes(AfterSaleCases &cases, Orders &orders, Uploads &uploads, const Sessions &sessions,
                    const StoreClock &clock);

    void addTo(RouteTable &routes);

private:
    StoreReply reasonList(const StoreRequest &request);
    StoreReply apply(const StoreRequest &request);
    StoreReply list(const StoreRequest &request);
    StoreReply stepList(const StoreRequest &request);
    StoreReply detail(const StoreRequest &request);
    StoreReply withdraw(const StoreRequest &request);
    StoreReply message(const StoreRequest &request);

    // The shopper's case the request names by `idKey`; none with *refusal.
    std::optional<AfterSaleCases::Case> shopperCase(const StoreRequest &request, const QString &idKey,
                                                    StoreReply *refusal) const;
    // Why the line of the order cannot be claimed so; empty when it can.
    QString claimProblem(const Orders::Order &order, const Orders::Line &line, bool goodsReceived) const;
    // The case's product and order facts that every reply carries.
    QJsonObject caseFields(const AfterSaleCases::Case &shown, const QString &origin) const;

    AfterSaleCases &m_cases;
    Orders &m_orders;
    Uploads &m_uploads;
    const Sessions &m_sessions;
    const StoreClock &m_clock;
};
