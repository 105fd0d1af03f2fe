#pragma once

#include <QJsonArray>
#include <QString>

#include "StoreReply.h"
#include "StoreRequest.h"

class RouteTable;

// The payment aggregator's server, which the client's payment stand-in tells each result
// (POST /_store/pay: charge, order_no, channel, amount, result). The store records it and answers the
// result that stands: the one given, unless /_store/pay/outcome has chosen another for the payments to
// come. GET /_store/payments lists what was recorded, newest last.
class PaymentRoutes {
public:
    void addTo(RouteTable &routes);

    const QJsonArray &payments() const { return m_payments; }

private:
    StoreReply pay(const StoreRequest &request);
    StoreReply chooseOutcome(const StoreRequest &request);

    QJsonArray m_payments;
    QString m_outcome;  // empty: the result given stands
};
