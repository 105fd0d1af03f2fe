/*
 * Serves the store staff's two after-sale calls, neither of which checks a session. advance moves
 * any case on, with next deciding from the case's state and kind which actions fit. start opens a
 * refund-only case, with storeStarted set, on a line of a paid order. Both hand the case to
 * AfterSaleCases, which keeps the line's single case under way and the order's after-sale marks.
 */
#include "after-sale/AfterSaleStaffRoutes.h"

#include "after-sale/AfterSaleCases.h"
#include "after-sale/ClaimAmounts.h"
#include "server/RouteTable.h"

namespace {

using Kind = AfterSaleCases::Kind;
using State = AfterSaleCases::State;

// Whether a case in `from` of `kind` may be moved on by `action`, and to what.
std::optional<State> next(const QString &action, const AfterSaleCases::Case &shown)
{
    // Finished cases never move. Approval needs an open case, but refund, exchange and reject are
    // taken from open or approved alike, so staff may refund an open case without approving it
    // first. A refund is refused for an exchange, and an exchange for any other kind; any other
    // action gives none.
    if (shown.finished()) return std::nullopt;
    if (action == QLatin1String("approve") && shown.state == State::Open) return State::Approved;
    if (action == QLatin1String("refund") && shown.kind != Kind::Exchange) return State::Refunded;
    if (action == QLatin1String("exchange") && shown.kind == Kind::Exchange) return State::Exchanged;
    if (action == QLatin1String("reject")) return State::Rejected;
    return std::nullopt;
}

}  // namespace

AfterSaleStaffRoutes::AfterSaleStaffRoutes(AfterSaleCases &cases, Orders &orders)
    : m_cases(cases), m_orders(orders)
{
}

QString AfterSaleStaffRoutes::help()
{
    return QStringLiteral(
        "After-sale:\n"
        "  POST /_store/payback/advance {\"id\": N, \"action\": A, \"note\": \"...\"} moves a case on: A is "
        "approve,\n"
        "                               refund (not an exchange), exchange (an exchange) or reject; "
        "the\n"
        "                               note, when given, is what the shopper reads of the step.\n"
        "  POST /_store/payback/start   {\"orderId\": N, \"productId\": N, \"reason\": \"...\"}: the store "
        "refunds\n"
        "                               a line of a paid order of its own accord.\n"
        "  GET  /pro/BBWebLive/index.html The after-sale rules page (#/help and its sections).\n");
}

void AfterSaleStaffRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/_store/payback/advance"),
               [this](const StoreRequest &request) { return advance(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/_store/payback/start"),
               [this](const StoreRequest &request) { return start(request); });
}

StoreReply AfterSaleStaffRoutes::advance(const StoreRequest &request)
{
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("id"));
    // byId is not scoped to a user, so staff may reach any case.
    std::optional<AfterSaleCases::Case> shown = id ? m_cases.byId(*id) : std::nullopt;
    if (!shown) return StoreReply::refusal(1, QStringLiteral("售后申请不存在"));
    const std::optional<State> state = next(request.text(QStringLiteral("action")), *shown);
    if (!state) return StoreReply::refusal(1, QStringLiteral("该申请现在不能这样处理"));
    // The note is cut to 200 characters. advance updates shown, so the reply names the step just
    // reached.
    m_cases.advance(*shown, *state, request.text(QStringLiteral("note")).left(200));
    return StoreReply::success({{QStringLiteral("stepName"), AfterSaleCases::stepName(*shown)}});
}

StoreReply AfterSaleStaffRoutes::start(const StoreRequest &request)
{
    const std::optional<qint64> orderId = request.integerParameter(QStringLiteral("orderId"));
    std::optional<Orders::Order> order = orderId ? m_orders.byId(*orderId) : std::nullopt;
    // Any state but awaiting payment, cancelled or expired counts as paid, so shipped and received
    // orders may be refunded too.
    const bool paid = order && order->state != Orders::State::AwaitingPayment &&
                      order->state != Orders::State::Cancelled && order->state != Orders::State::Expired;
    if (!paid) return StoreReply::refusal(1, QStringLiteral("只有已付款的订单可以退款"));
    const std::optional<qint64> productId = request.integerParameter(QStringLiteral("productId"));
    const Orders::Line *line = nullptr;
    // With no productId the first line is taken; otherwise the first line of that product,
    // whatever its SKU.
    for (const Orders::Line &candidate : order->lines) {
        if (!line && (!productId || candidate.productId == *productId)) line = &candidate;
    }
    if (!line || m_cases.hasCaseUnderWay(line->id) || m_cases.refunded(line->id))
        return StoreReply::refusal(1, QStringLiteral("这件商品不能再退款"));
    AfterSaleCases::Case draft;
    draft.userId = order->userId;
    draft.orderId = order->id;
    draft.lineId = line->id;
    draft.kind = Kind::RefundOnly;
    // The goods count as received once the order has a receipt time.
    draft.goodsReceived = order->receivedAt > 0;
    draft.storeStarted = true;
    // The reason is cut to 40 characters, the cap on a shopper's own words, and defaults to 商品缺货
    // when empty.
    const QString reason = request.text(QStringLiteral("reason")).left(40);
    draft.reason = reason.isEmpty() ? QStringLiteral("商品缺货") : reason;
    draft.count = line->count;
    // The store refunds the whole line at what the order charged for it, postage included even for
    // received goods, unlike a shopper's claim.
    draft.paidFen = draft.refundFen = ClaimAmounts::of(*order, *line, line->count).paidFen();
    draft.mobilephone = order->address.mobilephone;
    // storeStarted marks the case so the shopper cannot withdraw it.
    const AfterSaleCases::Case made = m_cases.open(draft, *order);
    return StoreReply::success({{QStringLiteral("id"), made.id}});
}
