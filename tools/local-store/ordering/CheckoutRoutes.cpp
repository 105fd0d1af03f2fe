/*
 * Serves the checkout routes. A quote prices the client's lines and checks the shopper's buying
 * limits. Creation runs the same pricing and limits, then in a fixed order replays an earlier
 * purchase by its request key, rejects repeated or stale lines, releases expired stock, copies the
 * address, takes stock and splits the lines into one order per vendor. Prices come from
 * OrderPricing, limits from Offers and LineLimit, stock from Offers::take with Stock::giveBack to
 * undo, and orders and request keys from Orders. Every check that can refuse runs before stock is
 * taken, so a refusal leaves nothing to undo except inside takeStock itself.
 */
#include "ordering/CheckoutRoutes.h"

#include <QDebug>
#include <QJsonArray>
#include <QStringList>

#include <map>
#include <set>

#include "platform/foundation/Money.h"

#include "net/RefusalStatus.h"

#include "accounts/Sessions.h"
#include "carts/Carts.h"
#include "catalog/LineLimit.h"
#include "catalog/Stock.h"
#include "ordering/Orders.h"
#include "person-centre/AddressBook.h"
#include "server/RouteTable.h"

namespace {

// Maps a pricing problem to the status creation refuses with. An ended flash sale gets the
// flash-over status and a vanished product or SKU the stock-short one. A malformed line, which
// carries problem None, falls through to the plain status 1.
int creationStatus(Shelf::Problem problem)
{
    switch (problem) {
        case Shelf::Problem::FlashOver:
            return refusalstatus::kFlashOver;
        case Shelf::Problem::NoProduct:
        case Shelf::Problem::NoSku:
            return refusalstatus::kStockShort;
        case Shelf::Problem::None:
            break;
    }
    return 1;
}

// The key is product id with SKU props, so lines that differ only in isFlash still count as
// repeated. For example, product 5 "red" sent once at the flash price and once at the normal price
// is refused.
bool hasRepeatedSku(const std::vector<OrderPricing::Line> &lines)
{
    std::set<std::pair<qint64, QString>> seen;
    for (const OrderPricing::Line &line : lines) {
        if (!seen.insert({line.item.productId, line.item.skuProps}).second) return true;
    }
    return false;
}

// A line whose price the shopper did not see as the store charges it now, as far as the client told what
// it showed: a total of another amount, or one that is no amount at all.
const OrderPricing::Line *staleLine(const std::vector<OrderPricing::Line> &lines)
{
    // Only lines that sent an allPrice are compared; a line without one passes, while one whose
    // allPrice could not be read counts as stale at once.
    for (const OrderPricing::Line &line : lines) {
        if (line.clientTotalUnreadable) return &line;
        // The comparison is in fen against the total the store computes now, and the log shows
        // both amounts in yuan.
        if (line.clientTotalFen && *line.clientTotalFen != line.totalFen()) {
            qInfo("local store: product %lld costs %s, the client said %s", line.item.productId,
                  qPrintable(platform::Money::ofFen(line.totalFen()).yuan()),
                  qPrintable(platform::Money::ofFen(*line.clientTotalFen).yuan()));
            return &line;
        }
    }
    return nullptr;
}

// Copies the shelf item's price, postage, title, picture and flags into the order line, so the
// order holds them as they were priced at creation.
Orders::Line orderLine(const OrderPricing::Line &priced)
{
    const Shelf::Item &item = priced.item;
    return {.productId = item.productId,
            .skuProps = item.skuProps,
            .skuDesc = item.skuDesc,
            .title = item.title,
            .picture = item.picture,
            .count = priced.count,
            .unitFen = item.unitFen,
            .postFen = item.postFen,
            .flash = item.flash,
            .vendorId = item.vendorId,
            .backapp = item.backapp,
            .addOn = item.addOn};
}

// One order per vendor, in the order the vendors first appear.
std::vector<Orders::Order> ordersByVendor(const std::vector<OrderPricing::Line> &lines,
                                          const Orders::Order &base)
{
    std::vector<Orders::Order> orders;
    std::map<qint64, size_t> byVendor;
    for (const OrderPricing::Line &line : lines) {
        // try_emplace stores the index the vendor's order will get only the first time the vendor
        // appears, and each new order starts as a copy of base. For example, vendors 7, 3, 7 give
        // two orders: vendor 7 holds lines one and three, vendor 3 holds line two.
        const auto [at, isNew] = byVendor.try_emplace(line.item.vendorId, orders.size());
        if (isNew) orders.push_back(base);
        orders[at->second].lines.push_back(orderLine(line));
    }
    return orders;
}

// A copy of the shopper's address the first line names, as the order keeps it.
std::optional<Orders::Address> addressOf(const AddressBook &book, qint64 userId, const StoreRequest &first)
{
    // Without a readable addressId, or with an id this user's address book does not hold, there is
    // no address and create refuses the purchase.
    const std::optional<qint64> id = first.integerParameter(QStringLiteral("addressId"));
    const std::optional<QJsonObject> found = id ? book.address(userId, *id) : std::nullopt;
    if (!found) return std::nullopt;
    const auto text = [&found](const char *key) { return found->value(QLatin1String(key)).toString(); };
    // The id is kept as text, and the street is read from the key "addresss" as the address book
    // stores it.
    return Orders::Address{QString::number(*id), text("userName"), text("mobilephone"), text("province"),
                           text("city"),         text("district"), text("addresss")};
}

}  // namespace

CheckoutRoutes::CheckoutRoutes(const Shelf &shelf, Offers &offers, Stock &stock, Orders &orders,
                               const AddressBook &addresses, const Sessions &sessions, Carts &carts)
    : m_pricing(shelf),
      m_offers(offers),
      m_stock(stock),
      m_orders(orders),
      m_addresses(addresses),
      m_sessions(sessions),
      m_carts(carts)
{
}

// One quote route and two creation routes; only /order/add/v3 passes fromCart, so only it clears
// the bought goods from the cart.
void CheckoutRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/order/postprice"),
               [this](const StoreRequest &request) { return price(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/order/add"),
               [this](const StoreRequest &request) { return create(request, false); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/order/add/v3"),
               [this](const StoreRequest &request) { return create(request, true); });
}

StoreReply CheckoutRoutes::price(const StoreRequest &request) const
{
    // The quote holds what the order will: for a logged-in shopper, with what was bought in the sale.
    const StoreRequest first = request.firstEntry();
    std::optional<qint64> buyer;
    // The token is optional here. Without one, the quote is priced for anyone; a token that does
    // not resolve refuses the quote instead of falling back.
    if (!first.text(QStringLiteral("token")).isEmpty()) {
        const Sessions::User user = m_sessions.resolve(first);
        if (!user) return user.refusal;
        buyer = user.id;
    }
    OrderPricing::Refusal refusal;
    // Quotes let an ended flash sale fall back to the SKU's own price, where creation refuses it.
    const auto lines = m_pricing.price(request.body, true, &refusal);
    if (!lines) return StoreReply::refusal(1, refusal.errorInfo);
    StoreReply refused;
    // Limits are checked just as creation checks them, so the quote refuses what creation would.
    if (!admitted(*lines, buyer, &refused)) return refused;
    return StoreReply::success(OrderPricing::pricingReply(*lines));
}

std::optional<std::vector<Offers::Goods>> CheckoutRoutes::admitted(
    const std::vector<OrderPricing::Line> &lines, std::optional<qint64> buyer, StoreReply *refusal) const
{
    // The offer standing is read once for the whole set of products, and LineLimit then records
    // each line's count. As a result, a later line's room reflects what earlier lines of the same
    // goods already claimed.
    QSet<qint64> products;
    for (const OrderPricing::Line &line : lines) products.insert(line.item.productId);
    const Offers::Standing standing = m_offers.standing(products, buyer);
    LineLimit limit(standing);
    std::vector<Offers::Goods> goods;
    for (const OrderPricing::Line &line : lines) {
        const Shelf::Item &item = line.item;
        // The goods are pushed before the check so goods.back() is this line's. The result stays
        // index-aligned with lines, which takeStock relies on.
        goods.push_back(m_offers.goods(standing, item.productId, item.skuProps));
        if (line.count > limit.room(goods.back(), item.flash)) {
            *refusal = StoreReply::refusal(
                refusalstatus::kStockShort,
                QStringLiteral("%1：%2").arg(item.title, limit.reason(goods.back(), item.flash)));
            return std::nullopt;
        }
        limit.count(goods.back(), item.flash, line.count);
    }
    return goods;
}

StoreReply CheckoutRoutes::create(const StoreRequest &request, bool fromCart)
{
    const StoreRequest first = request.firstEntry();
    const Sessions::User user = m_sessions.resolve(first);
    if (!user) return user.refusal;
    const QString requestId = first.text(QStringLiteral("requestId"));
    // The length is checked before the lookup, so an overlong key is never searched or stored.
    if (requestId.size() > kMaxRequestIdLength)
        return StoreReply::refusal(1, QStringLiteral("requestId 过长"));
    // A repeated key returns the orders made the first time, before any pricing. A retry after a
    // price change therefore still gets its earlier orders rather than a stale-price refusal.
    if (!requestId.isEmpty()) {
        if (const auto made = m_orders.purchaseOf(*user.id, requestId)) return purchaseReply(*made);
    }

    OrderPricing::Refusal refusal;
    // flashFallsBack is false here, so an ended flash sale refuses creation with the flash-over
    // status.
    const auto lines = m_pricing.price(request.body, false, &refusal);
    if (!lines) return StoreReply::refusal(creationStatus(refusal.problem), refusal.errorInfo);
    if (hasRepeatedSku(*lines)) return StoreReply::refusal(1, QStringLiteral("订单中有重复的商品"));
    if (const OrderPricing::Line *stale = staleLine(*lines))
        return StoreReply::refusal(refusalstatus::kPriceChanged,
                                   QStringLiteral("%1的价格有变动，请重新确认订单").arg(stale->item.title));
    // Unpaid orders past their deadline give their stock back first.
    m_orders.expireDue();
    StoreReply refused;
    // Here the buyer is always the logged-in user, so the limits count what this shopper already
    // bought in the sale.
    const std::optional<std::vector<Offers::Goods>> goods = admitted(*lines, *user.id, &refused);
    if (!goods) return refused;
    const std::optional<Orders::Address> address = addressOf(m_addresses, *user.id, first);
    if (!address) return StoreReply::refusal(1, QStringLiteral("请选择送货地址"));
    const QString note = first.text(QStringLiteral("description"));
    if (note.size() > kMaxNoteLength)
        return StoreReply::refusal(1, QStringLiteral("留言不能超过%1个字").arg(kMaxNoteLength));
    const std::optional<QString> device = first.deviceId(QStringLiteral("deviceId"));
    if (!device) return StoreReply::refusal(1, QStringLiteral("设备标识无效"));
    // Stock is taken after every other check, so none of the refusals above has stock to give
    // back.
    if (const OrderPricing::Line *short_ = takeStock(*lines, *goods))
        return StoreReply::refusal(refusalstatus::kStockShort,
                                   QStringLiteral("%1库存不足").arg(short_->item.title));

    Orders::Order base;
    base.userId = *user.id;
    base.address = *address;
    base.description = note;
    base.deviceId = *device;
    QStringList ids;
    // addPurchase returns the stored orders, whose ids are joined with ':' in vendor order, e.g.
    // "12:13".
    for (const Orders::Order &order : m_orders.addPurchase(ordersByVendor(*lines, base)))
        ids.append(QString::number(order.id));
    // The key is remembered only after the orders exist, and it maps to the same joined ids a
    // replay answers with.
    if (!requestId.isEmpty()) m_orders.rememberPurchase(*user.id, requestId, ids.join(QLatin1Char(':')));
    if (fromCart) {
        // Every bought line leaves the shopper's cart, matched by product and SKU.
        for (const OrderPricing::Line &line : *lines)
            m_carts.remove(Carts::userOwner(*user.id), line.item.productId, line.item.skuProps);
    }
    return purchaseReply(ids.join(QLatin1Char(':')));
}

const OrderPricing::Line *CheckoutRoutes::takeStock(const std::vector<OrderPricing::Line> &lines,
                                                    const std::vector<Offers::Goods> &goods)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (m_offers.take(goods[i], lines[i].item.flash, lines[i].count)) continue;
        for (size_t taken = 0; taken < i; ++taken) {
            const Shelf::Item &item = lines[taken].item;
            m_stock.giveBack(item.productId, item.skuProps, item.flash, lines[taken].count);
        }
        return &lines[i];
    }
    return nullptr;
}

StoreReply CheckoutRoutes::purchaseReply(const QString &orderIds)
{
    // A single id answers a numeric orderId, while several answer the joined text. For example,
    // "12:13" gives orderId "12:13" with the orderSn of order 12. If the first order is not found,
    // orderSn is empty.
    const qint64 firstId = orderIds.section(QLatin1Char(':'), 0, 0).toLongLong();
    const auto first = m_orders.byId(firstId);
    const QJsonValue orderId =
        orderIds.contains(QLatin1Char(':')) ? QJsonValue(orderIds) : QJsonValue(firstId);
    return StoreReply::success({{QStringLiteral("orderId"), orderId},
                                {QStringLiteral("orderSn"), first ? first->orderSn : QString()}});
}
