/*
 * Serves the staff paths that drive orders and stock outside the shopper's flow, and writes the
 * orders section of the --help text. Handlers name an order through namedOrder, which is not tied
 * to any user, and change it through Orders. Both /ship and setting the Shipped state go through
 * shipOrder, so the parcel fields and the shopper's notice are written together. kStates is the
 * single table of state names: it parses /state and lists the names in help and in refusals.
 */
#include "ordering/OrderStaffRoutes.h"

#include <QStringList>

#include <array>
#include <utility>

#include "catalog/Shelf.h"
#include "catalog/Stock.h"
#include "ordering/CheckoutRoutes.h"
#include "ordering/Orders.h"
#include "ordering/ParcelTrace.h"
#include "person-centre/NoticeBoard.h"
#include "server/RouteTable.h"
#include "state/StoreClock.h"

namespace {

// The order of this table is the order of names in stateNames(). setState matches a name only when
// it is exact, including case.
const std::array<std::pair<const char *, Orders::State>, 8> kStates{{
    {"awaitingPayment", Orders::State::AwaitingPayment},
    {"paid", Orders::State::Paid},
    {"shipped", Orders::State::Shipped},
    {"received", Orders::State::Received},
    {"reviewed", Orders::State::Reviewed},
    {"cancelled", Orders::State::Cancelled},
    {"expired", Orders::State::Expired},
    {"refunded", Orders::State::Refunded},
}};

StoreReply noOrder() { return StoreReply::refusal(1, QStringLiteral("订单不存在")); }

}  // namespace

OrderStaffRoutes::OrderStaffRoutes(Orders &orders, Stock &stock, const Shelf &shelf, const StoreClock &clock,
                                   NoticeBoard &notices)
    : m_orders(orders), m_stock(stock), m_shelf(shelf), m_clock(clock), m_notices(notices)
{
}

QString OrderStaffRoutes::stateNames()
{
    QStringList names;
    for (const auto &[name, state] : kStates) names.append(QString::fromLatin1(name));
    // Names are joined in table order, e.g. "awaitingPayment, paid, shipped, ...".
    return names.join(QStringLiteral(", "));
}

QString OrderStaffRoutes::help()
{
    // The four arg calls below fill %1 to %4 in order. The pay window is shown in whole minutes,
    // so the default seconds are divided by 60 and any remainder is dropped.
    return QStringLiteral(
               "Orders:\n"
               "  /order/add and /order/add/v3 take `requestId` in the first line: the purchase's "
               "idempotency\n"
               "  key (up to %1 characters). A key the shopper used before gets the orders it made then.\n"
               "  The store prices every order itself. Creation refuses with -801 when a line's allPrice is\n"
               "  not the price now, -88 when stock is short or the product is no longer sold, -802 when a\n"
               "  line asks for the flash price after the sale; /order/paypre with -802 for a flash line\n"
               "  whose sale is over, -88 for a product no longer sold, -801 when a price changed since\n"
               "  the order (it then takes the new price). Unpaid orders expire after %2 minutes (unless\n"
               "  a deadline is set below) by the store's clock, and give their stock back.\n"
               "  An order is named by {\"orderSn\": \"...\"}, its 订单号 as the client shows it (or the "
               "whole\n"
               "  number), or by {\"orderId\": N}.\n"
               "  POST /_store/order/ship      {\"orderSn\": \"...\", \"parcelCode\": \"...\"}: a paid order "
               "leaves and\n"
               "                               its shopper gets a message; the code is made up when none "
               "is given.\n"
               "                               Its trace grows by the clock.\n"
               "  POST /_store/order/state     {\"orderSn\": \"...\", \"state\": S} sets the state "
               "directly, S one of\n"
               "                               %3.\n"
               "  POST /_store/orders/expire   Every unpaid order expires now.\n"
               "  POST /_store/orders/deadline {\"seconds\": N}: how long new orders wait for payment (1 "
               "to %4).\n"
               "  POST /_store/goods/stock     {\"productId\": N, \"skuProps\": \"11:1101\", \"stock\": N} "
               "sets what is\n"
               "                               left of a SKU; with \"flash\": true, of the product's flash "
               "allotment.\n")
        .arg(CheckoutRoutes::kMaxRequestIdLength)
        .arg(Orders::kDefaultPayWindowSeconds / 60)
        .arg(stateNames())
        .arg(kMaxDeadlineSeconds);
}

void OrderStaffRoutes::addTo(RouteTable &routes)
{
    const QString post = QStringLiteral("POST");
    routes.add(post, QStringLiteral("/_store/order/ship"),
               [this](const StoreRequest &request) { return ship(request); });
    routes.add(post, QStringLiteral("/_store/order/state"),
               [this](const StoreRequest &request) { return setState(request); });
    routes.add(post, QStringLiteral("/_store/orders/deadline"),
               [this](const StoreRequest &request) { return setDeadline(request); });
    routes.add(post, QStringLiteral("/_store/goods/stock"),
               [this](const StoreRequest &request) { return setStock(request); });
    routes.add(post, QStringLiteral("/_store/orders/expire"),
               [this](const StoreRequest &) { return expire(); });
}

std::optional<Orders::Order> OrderStaffRoutes::namedOrder(const StoreRequest &request)
{
    // A non-empty orderSn wins, and orderId is then not read. byNumber needs at least
    // kShownNumberLength characters and matches them against the end of each stored number.
    const QString number = request.text(QStringLiteral("orderSn"));
    if (!number.isEmpty()) return m_orders.byNumber(number);
    const std::optional<qint64> orderId = request.integerParameter(QStringLiteral("orderId"));
    // byId and byNumber ignore the owner and the deleted flag, so staff reach any order, deleted
    // ones included.
    return orderId ? m_orders.byId(*orderId) : std::nullopt;
}

void OrderStaffRoutes::shipOrder(Orders::Order &order, const QString &parcelCode)
{
    // setShipped writes the code, carrier and time, then the Shipped state. The notice goes to the
    // order's own user and names the order by the last kShownNumberLength characters of its
    // number. Its third field is the order id as text.
    m_orders.setShipped(order, parcelCode, parcelTrace::carrierName());
    m_notices.add(order.userId, {NoticeBoard::Parcel,
                                 QStringLiteral("订单%1已发货：%2 %3")
                                     .arg(order.orderSn.right(Orders::kShownNumberLength),
                                          parcelTrace::carrierName(), parcelCode),
                                 QString::number(order.id),
                                 {},
                                 {}});
}

StoreReply OrderStaffRoutes::ship(const StoreRequest &request)
{
    std::optional<Orders::Order> order = namedOrder(request);
    if (!order) return noOrder();
    // Only a Paid order ships; unpaid, already shipped and later orders are refused.
    if (order->state != Orders::State::Paid)
        return StoreReply::refusal(1, QStringLiteral("只有已付款的订单可以发货"));
    QString code = request.text(QStringLiteral("parcelCode")).trimmed();
    // An empty or all-space code is replaced by one made from the order id and the clock. The
    // 32-character limit is checked after that, so it also applies to made-up codes.
    if (code.isEmpty()) code = parcelTrace::newParcelCode(order->id, m_clock.nowMs());
    if (code.size() > 32) return StoreReply::refusal(1, QStringLiteral("运单号过长"));
    shipOrder(*order, code);
    return StoreReply::success({{QStringLiteral("parcelCode"), code}});
}

StoreReply OrderStaffRoutes::setState(const StoreRequest &request)
{
    std::optional<Orders::Order> order = namedOrder(request);
    if (!order) return noOrder();
    const QString name = request.text(QStringLiteral("state"));
    // The first exact name match decides. Paid, Shipped and Received go through setters that also
    // write their own fields: the channel "alipay", a new parcel code with a notice, or
    // receivedAt. Every other state is set plainly. The current state is not consulted.
    for (const auto &[known, state] : kStates) {
        if (name != QLatin1String(known)) continue;
        if (state == Orders::State::Paid)
            m_orders.setPaid(*order, QStringLiteral("alipay"));
        else if (state == Orders::State::Shipped)
            shipOrder(*order, parcelTrace::newParcelCode(order->id, m_clock.nowMs()));
        else if (state == Orders::State::Received)
            m_orders.setReceived(*order);
        else
            m_orders.setState(*order, state);
        return StoreReply::success();
    }
    // A missing or unknown name gets a refusal that lists every accepted name.
    return StoreReply::refusal(1, QStringLiteral("state 应为 %1 之一").arg(stateNames()));
}

StoreReply OrderStaffRoutes::expire()
{
    // With now set, expireDue compares deadlines against the largest qint64, so every unpaid order
    // expires and gives its stock back. The reply carries how many expired.
    return StoreReply::success({{QStringLiteral("expired"), m_orders.expireDue(true)}});
}

StoreReply OrderStaffRoutes::setDeadline(const StoreRequest &request)
{
    const std::optional<qint64> seconds = request.integerParameter(QStringLiteral("seconds"));
    // Accepts 1 to 604800 seconds (seven days), and a missing value is refused like an
    // out-of-range one. Only orders created later are affected, since add fixes each deadline when
    // it runs.
    if (!seconds || *seconds < 1 || *seconds > kMaxDeadlineSeconds)
        return StoreReply::refusal(1, QStringLiteral("seconds 应在 1 到 %1 之间").arg(kMaxDeadlineSeconds));
    m_orders.setPayWindowSeconds(*seconds);
    return StoreReply::success({{QStringLiteral("seconds"), *seconds}});
}

StoreReply OrderStaffRoutes::setStock(const StoreRequest &request)
{
    const std::optional<qint64> productId = request.integerParameter(QStringLiteral("productId"));
    const std::optional<qint64> stock = request.integerParameter(QStringLiteral("stock"));
    const bool flash = request.parameter(QStringLiteral("flash")).toBool();
    // A flash allotment belongs to the product as a whole. So skuProps is dropped and only the
    // product's existence is checked; otherwise the product and SKU pair must resolve on the
    // shelf.
    const QString skuProps = flash ? QString() : request.text(QStringLiteral("skuProps"));
    Shelf::Problem problem = Shelf::Problem::None;
    const bool known = productId && (flash ? m_shelf.product(*productId) != nullptr
                                           : m_shelf.item(*productId, skuProps, false, &problem).has_value());
    if (!known) return StoreReply::refusal(1, QStringLiteral("该商品或规格不存在"));
    // The stock range is checked after the product, so an unknown product is reported first. The
    // kMaxStock bound also keeps the int cast below exact.
    if (!stock || *stock < 0 || *stock > kMaxStock)
        return StoreReply::refusal(1, QStringLiteral("stock 应在 0 到 %1 之间").arg(kMaxStock));
    m_stock.set(*productId, skuProps, flash, int(*stock));
    return StoreReply::success();
}
