/*
 * Plays the payment service for the local store. prepare checks and, when needed, re-prices the
 * shopper's unpaid orders, then records a charge for their total. pay handles the signed notice
 * for that charge and settles it once. The store-side routes force an outcome for later notices
 * and list every recorded payment. These routes share three tables: charges (one row per prepared
 * charge, 'open' until its first accepted notice), payments (one row per notice that found an open
 * charge), and refunds_due (charges whose money was taken but could not pay their orders).
 */
#include "payments/PaymentRoutes.h"

#include <QJsonArray>

#include <set>

#include "platform/foundation/Money.h"

#include "net/RefusalStatus.h"

#include "accounts/Sessions.h"
#include "catalog/Shelf.h"
#include "server/RouteTable.h"
#include "state/Secrets.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"
#include "state/StoreSettings.h"

namespace {

const QStringList kResults = {QStringLiteral("success"), QStringLiteral("cancel"), QStringLiteral("fail")};
const QStringList kChannels = {QStringLiteral("alipay"), QStringLiteral("wx"), QStringLiteral("upacp")};
// A settings key. Its empty value means each notice's own result is used.
const QString kOutcome = QStringLiteral("payments.outcome");

}  // namespace

PaymentRoutes::PaymentRoutes(StateDatabase &database, Orders &orders, const Shelf &shelf,
                             const Sessions &sessions, StoreSettings &settings, const StoreClock &clock,
                             QString aggregatorKey)
    : m_database(database),
      m_orders(orders),
      m_shelf(shelf),
      m_sessions(sessions),
      m_settings(settings),
      m_clock(clock),
      m_aggregatorKey(std::move(aggregatorKey))
{
}

// The fields are signed in a fixed key order, with amount as a decimal number of fen, e.g.
// "amount=990&channel=wx&charge=ch_…&order_no=…&result=success".
QString PaymentRoutes::noticeSignature(const QString &key, const QString &charge, const QString &orderNo,
                                       const QString &channel, qint64 amount, const QString &result)
{
    return secrets::signature(key, QStringLiteral("amount=%1&channel=%2&charge=%3&order_no=%4&result=%5")
                                       .arg(QString::number(amount), channel, charge, orderNo, result));
}

void PaymentRoutes::createTables()
{
    // order_ids holds the charged order ids joined by ':'. amount_fen is the sum a notice must
    // match.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS charges ("
                       " id TEXT PRIMARY KEY,"
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " order_ids TEXT NOT NULL,"
                       " order_no TEXT NOT NULL,"
                       " channel TEXT NOT NULL,"
                       " amount_fen INTEGER NOT NULL,"
                       " state TEXT NOT NULL DEFAULT 'open',"
                       " created_at INTEGER NOT NULL)"));
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS payments ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " charge TEXT NOT NULL,"
                       " order_no TEXT NOT NULL,"
                       " channel TEXT NOT NULL,"
                       " amount INTEGER NOT NULL,"
                       " result TEXT NOT NULL,"
                       " recorded_at INTEGER NOT NULL)"));
    // Money taken for orders it could not pay: to be given back.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS refunds_due ("
                       " charge TEXT PRIMARY KEY REFERENCES charges(id) ON DELETE CASCADE,"
                       " recorded_at INTEGER NOT NULL)"));
}

void PaymentRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/order/paypre"),
               [this](const StoreRequest &request) { return prepare(request); });
    routes.add(QStringLiteral("POST"), QString::fromLatin1(kNoticePath),
               [this](const StoreRequest &request) { return pay(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/_store/pay/outcome"),
               [this](const StoreRequest &request) { return chooseOutcome(request); });
    routes.add(QStringLiteral("GET"), QStringLiteral("/_store/payments"),
               [this](const StoreRequest &) { return payments(); });
}

// Refuses unless the session, channel and orders are all valid and every order can be charged at
// its current price. Only then does it insert the charge and return it in the shape the client
// hands to the payment SDK.
StoreReply PaymentRoutes::prepare(const StoreRequest &request)
{
    const StoreRequest first = request.firstEntry();
    const Sessions::User user = m_sessions.resolve(first);
    if (!user) return user.refusal;
    const QString channel = first.text(QStringLiteral("channel"));
    if (!kChannels.contains(channel)) return StoreReply::refusal(1, QStringLiteral("不支持的支付方式"));
    StoreReply refusal;
    std::optional<std::vector<Orders::Order>> orders = ordersToPay(first, *user.id, &refusal);
    if (!orders) return refusal;
    qint64 amount = 0;
    QStringList ids;
    QStringList titles;
    for (Orders::Order &order : *orders) {
        // The loop stops at the first order that cannot be charged. That refusal may follow a
        // re-pricing, and the shopper must prepare again.
        if (const std::optional<StoreReply> why = unchargeable(order)) return *why;
        amount += order.payFen();
        ids.append(QString::number(order.id));
        for (const Orders::Line &line : order.lines) titles.append(line.title);
    }
    // The client's amount is only logged. The charge always uses the sum computed here.
    const std::optional<qint64> said = first.integerParameter(QStringLiteral("amount"));
    if (said && *said != amount)
        qInfo("local store: orders %s cost %lld fen, the client said %lld",
              qPrintable(ids.join(QLatin1Char(':'))), amount, *said);

    const QString id = QStringLiteral("ch_") + secrets::randomToken().left(24);
    // The end of the number holds the order's id, so no other order's payment names the same (an order
    // made today has no more than these characters).
    const QString orderNo = orders->front().orderSn.right(Orders::kPaymentNumberLength);
    m_database.execute(
        QStringLiteral("INSERT INTO charges (id, user_id, order_ids, order_no, channel, amount_fen, "
                       "created_at) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {id, *user.id, ids.join(QLatin1Char(':')), orderNo, channel, amount, m_clock.nowMs()});
    return StoreReply::success(
        {{QStringLiteral("charge"),
          QJsonObject{{QStringLiteral("id"), id},
                      {QStringLiteral("object"), QStringLiteral("charge")},
                      {QStringLiteral("channel"), channel},
                      {QStringLiteral("amount"), amount},
                      {QStringLiteral("currency"), QStringLiteral("cny")},
                      {QStringLiteral("order_no"), orderNo},
                      {QStringLiteral("subject"), titles.join(QLatin1Char(','))},
                      {QStringLiteral("client_ip"), first.text(QStringLiteral("client_ip"))},
                      {QStringLiteral("created"), m_clock.nowSeconds()}}}});
}

std::optional<std::vector<Orders::Order>> PaymentRoutes::ordersToPay(const StoreRequest &first, qint64 userId,
                                                                     StoreReply *refusal)
{
    std::vector<Orders::Order> orders;
    // orderId may list several ids joined by ':'. Only when it is empty is orderSn used instead.
    const QString ids = first.textParameter(QStringLiteral("orderId")).trimmed();
    if (ids.isEmpty()) {
        if (auto order = m_orders.findBySn(userId, first.text(QStringLiteral("orderSn"))))
            orders.push_back(std::move(*order));
    }
    std::set<qint64> named;
    for (const QString &id : ids.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        bool ok = false;
        std::optional<Orders::Order> order = m_orders.find(userId, id.toLongLong(&ok));
        // One unparsable or unknown id empties the list, so "12:abc" refuses the whole payment as
        // a missing order.
        if (!ok || !order) {
            orders.clear();
            break;
        }
        // One charge pays each order once.
        if (!named.insert(order->id).second) {
            *refusal = StoreReply::refusal(1, QStringLiteral("订单重复"));
            return std::nullopt;
        }
        orders.push_back(std::move(*order));
    }
    if (orders.empty()) {
        *refusal = StoreReply::refusal(1, QStringLiteral("订单不存在"));
        return std::nullopt;
    }
    // A single order that is no longer awaiting payment refuses them all. The message tells a
    // lapsed order apart from one already paid.
    for (const Orders::Order &order : orders) {
        if (order.state == Orders::State::AwaitingPayment) continue;
        const bool lapsed = order.state == Orders::State::Cancelled || order.state == Orders::State::Expired;
        *refusal = StoreReply::refusal(
            1, lapsed ? QStringLiteral("订单已失效，请重新下单") : QStringLiteral("订单已支付"));
        return std::nullopt;
    }
    return orders;
}

// Returns nothing when the order can be charged as it stands; otherwise it returns the refusal to
// send. An ended flash sale and a withdrawn item refuse at once. A changed price on a non-flash
// line rewrites that line's price, freight and add-on flag.
std::optional<StoreReply> PaymentRoutes::unchargeable(Orders::Order &order)
{
    bool changed = false;
    for (Orders::Line &line : order.lines) {
        Shelf::Problem problem = Shelf::Problem::None;
        const std::optional<Shelf::Item> item =
            m_shelf.item(line.productId, line.skuProps, line.flash, &problem);
        if (!item && problem == Shelf::Problem::FlashOver)
            return StoreReply::refusal(refusalstatus::kFlashOver,
                                       QStringLiteral("%1的闪电购已结束，请重新下单").arg(line.title));
        if (!item)
            return StoreReply::refusal(refusalstatus::kStockShort,
                                       QStringLiteral("%1已下架").arg(line.title));
        // A flash line keeps the price of its sale while the sale runs.
        if (!line.flash && (item->unitFen != line.unitFen || item->postFen != line.postFen)) {
            line.unitFen = item->unitFen;
            line.postFen = item->postFen;
            line.addOn = item->addOn;
            changed = true;
        }
    }
    if (!changed) return std::nullopt;
    // savePrices also shares the purchase's discount again, so payFen below is the new total the
    // shopper is asked to confirm.
    m_orders.savePrices(order);
    return StoreReply::refusal(refusalstatus::kPriceChanged,
                               QStringLiteral("商品价格有变动，订单金额已更新为%1元，请确认后再支付")
                                   .arg(platform::Money::ofFen(order.payFen()).yuan()));
}

StoreReply PaymentRoutes::pay(const StoreRequest &request)
{
    const QString chargeId = request.text(QStringLiteral("charge"));
    const QString orderNo = request.text(QStringLiteral("order_no"));
    const QString channel = request.text(QStringLiteral("channel"));
    const QString given = request.text(QStringLiteral("result"));
    const std::optional<qint64> amount = request.integerParameter(QStringLiteral("amount"));
    // Checked before the signature, so a notice missing the charge, result or a positive amount is
    // refused without computing one.
    if (chargeId.isEmpty() || !kResults.contains(given) || !amount || *amount <= 0)
        return StoreReply::refusal(1, QStringLiteral("支付信息不完整"));
    const QString expected = noticeSignature(m_aggregatorKey, chargeId, orderNo, channel, *amount, given);
    // A wrong signature is refused with HTTP status 403.
    if (!secrets::sameText(request.text(QStringLiteral("sign")), expected))
        return StoreReply::refusal(403, QStringLiteral("支付通知的签名不对"), 403);
    const auto rows = m_database.query(
        QStringLiteral("SELECT amount_fen, channel, state, order_no FROM charges WHERE id = ?"), {chargeId});
    if (rows.empty()) return StoreReply::refusal(1, QStringLiteral("未知的支付单"));
    const StateDatabase::Row &charge = rows.front();
    // The amount, channel and order number must all equal what prepare stored for this charge.
    if (*amount != charge[0].toLongLong() || channel != charge[1].toString() ||
        orderNo != charge[3].toString())
        return StoreReply::refusal(1, QStringLiteral("支付金额、渠道或订单号与支付单不符"));

    // A charge is settled once; a later notice gets the result that stands.
    QString result = charge[2].toString();
    if (result != QLatin1String("open")) return StoreReply::success({{QStringLiteral("result"), result}});
    const QString outcome = m_settings.value(kOutcome);
    // A forced outcome replaces the notice's result, but the signature is still checked against
    // the result the notice carried.
    const QString taken = outcome.isEmpty() ? given : outcome;
    result = taken;
    // Only success settles. After cancel or fail the charge is closed and its orders stay unpaid,
    // so paying them needs a new prepare.
    if (taken == QLatin1String("success") && !settle(chargeId, *amount, channel)) {
        // The money was taken, for orders another charge has paid, that can no longer be paid or that
        // cost another sum: it is recorded as taken, to be given back, and the shopper hears how the
        // orders stand.
        m_database.execute(QStringLiteral("INSERT INTO refunds_due (charge, recorded_at) VALUES (?, ?)"),
                           {chargeId, m_clock.nowMs()});
        // The shopper is told success only if every order is already paid some other way.
        // Otherwise the result is fail.
        result = allPaid(chargeId) ? QStringLiteral("success") : QStringLiteral("fail");
    }
    // The charge keeps the result told to the shopper, while the log keeps the outcome taken.
    // Worked example: success taken, settle fails, and another charge paid the orders, so both
    // record success and the refund flag is set.
    m_database.execute(QStringLiteral("UPDATE charges SET state = ? WHERE id = ?"), {result, chargeId});
    m_database.execute(QStringLiteral("INSERT INTO payments (charge, order_no, channel, amount, result, "
                                      "recorded_at) VALUES (?, ?, ?, ?, ?, ?)"),
                       {chargeId, orderNo, channel, *amount, taken, m_clock.nowMs()});
    return StoreReply::success({{QStringLiteral("result"), result}});
}

// One entry per id in the stored order, duplicates kept. An entry is empty where byId finds no
// order.
std::vector<std::optional<Orders::Order>> PaymentRoutes::chargedOrders(const QString &chargeId)
{
    const QString ids =
        m_database.value(QStringLiteral("SELECT order_ids FROM charges WHERE id = ?"), {chargeId}).toString();
    std::vector<std::optional<Orders::Order>> orders;
    for (const QString &id : ids.split(QLatin1Char(':'))) orders.push_back(m_orders.byId(id.toLongLong()));
    return orders;
}

// All or nothing: every order must exist, await payment and appear once, and their costs must add
// up to the charged amount. Only then are all of them marked paid. For example, orders costing
// 1000 and 500 fen are due 1500, so a 1600 charge made before a re-pricing fails.
bool PaymentRoutes::settle(const QString &chargeId, qint64 amount, const QString &channel)
{
    std::vector<std::optional<Orders::Order>> orders = chargedOrders(chargeId);
    std::set<qint64> settled;
    qint64 due = 0;
    for (const std::optional<Orders::Order> &order : orders) {
        if (!order || order->state != Orders::State::AwaitingPayment || !settled.insert(order->id).second)
            return false;
        due += order->payFen();
    }
    // What the orders cost now, each once: a charge of an older store that names an order twice, or
    // one made before a later preparation re-priced its orders, pays them for another sum.
    if (due != amount) return false;
    for (std::optional<Orders::Order> &order : orders) m_orders.setPaid(*order, channel);
    return true;
}

// True when every order exists and is past payment, whether paid, shipped, received, reviewed or
// refunded.
bool PaymentRoutes::allPaid(const QString &chargeId)
{
    for (const std::optional<Orders::Order> &order : chargedOrders(chargeId)) {
        if (!order || order->state == Orders::State::AwaitingPayment ||
            order->state == Orders::State::Cancelled || order->state == Orders::State::Expired)
            return false;
    }
    return true;
}

StoreReply PaymentRoutes::chooseOutcome(const StoreRequest &request)
{
    const QString outcome = request.text(QStringLiteral("result"));
    if (!outcome.isEmpty() && !kResults.contains(outcome))
        return StoreReply::refusal(1, QStringLiteral("result 应为 success、cancel、fail 或空"));
    // An empty result clears the forced outcome.
    m_settings.set(kOutcome, outcome);
    return StoreReply::success({{QStringLiteral("result"), outcome}});
}

// Lists every logged notice oldest first, with its charge's order ids and whether that charge's
// money is due back.
StoreReply PaymentRoutes::payments() const
{
    QJsonArray list;
    for (const StateDatabase::Row &row : m_database.query(QStringLiteral(
             "SELECT p.charge, p.order_no, p.channel, p.amount, p.result, p.recorded_at, c.order_ids, "
             "r.charge IS NOT NULL FROM payments p JOIN charges c ON c.id = p.charge "
             "LEFT JOIN refunds_due r ON r.charge = p.charge ORDER BY p.id"))) {
        list.append(QJsonObject{{QStringLiteral("charge"), row[0].toString()},
                                {QStringLiteral("order_no"), row[1].toString()},
                                {QStringLiteral("channel"), row[2].toString()},
                                {QStringLiteral("amount"), row[3].toLongLong()},
                                {QStringLiteral("result"), row[4].toString()},
                                {QStringLiteral("time"), row[5].toLongLong()},
                                {QStringLiteral("orderId"), row[6].toString()},
                                {QStringLiteral("refund"), row[7].toBool()}});
    }
    return StoreReply::success({{QStringLiteral("result"), list}});
}
