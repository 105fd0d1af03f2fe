/*
 * Records reported payment results and lets a caller force the result of later payments. `pay`
 * checks a report, picks the standing result (the forced outcome if one is set, else the given
 * one), appends a record to m_payments and answers that result. `chooseOutcome` sets or clears the
 * forced outcome, and the GET route returns every record kept so far.
 */
#include "PaymentRoutes.h"

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>

#include "RouteTable.h"

namespace {

// The only results `pay` accepts and `chooseOutcome` can force; the forced outcome may also be
// empty.
const QStringList kResults = {QStringLiteral("success"), QStringLiteral("cancel"), QStringLiteral("fail")};

}  // namespace

void PaymentRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/_store/pay"),
               [this](const StoreRequest &request) { return pay(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/_store/pay/outcome"),
               [this](const StoreRequest &request) { return chooseOutcome(request); });
    routes.add(QStringLiteral("GET"), QStringLiteral("/_store/payments"), [this](const StoreRequest &) {
        return StoreReply::success({{QStringLiteral("result"), m_payments}});
    });
}

StoreReply PaymentRoutes::pay(const StoreRequest &request)
{
    const QString charge = request.parameter(QStringLiteral("charge")).toString();
    const QString given = request.parameter(QStringLiteral("result")).toString();
    const std::optional<qint64> amount = request.integerParameter(QStringLiteral("amount"));
    // Refused unless charge is non-empty, result is one of kResults and amount is a positive
    // integer; order_no and channel are not checked and are recorded as whatever text they give.
    if (charge.isEmpty() || !kResults.contains(given) || !amount || *amount <= 0)
        return StoreReply::refusal(1, QStringLiteral("支付信息不完整"));
    const QString result = m_outcome.isEmpty() ? given : m_outcome;
    m_payments.append(QJsonObject{
        {QStringLiteral("charge"), charge},
        {QStringLiteral("order_no"), request.parameter(QStringLiteral("order_no")).toString()},
        {QStringLiteral("channel"), request.parameter(QStringLiteral("channel")).toString()},
        {QStringLiteral("amount"), *amount},
        {QStringLiteral("result"), result},
        {QStringLiteral("time"), QDateTime::currentMSecsSinceEpoch()},
    });
    return StoreReply::success({{QStringLiteral("result"), result}});
}

StoreReply PaymentRoutes::chooseOutcome(const StoreRequest &request)
{
    const QString outcome = request.parameter(QStringLiteral("result")).toString();
    if (!outcome.isEmpty() && !kResults.contains(outcome))
        return StoreReply::refusal(1, QStringLiteral("result 应为 success、cancel、fail 或空"));
    // An empty result clears the override; any other result stays for every later payment until
    // this is called again.
    m_outcome = outcome;
    return StoreReply::success({{QStringLiteral("result"), m_outcome}});
}
