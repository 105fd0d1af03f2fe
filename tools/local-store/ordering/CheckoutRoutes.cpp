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
#include "catalog/Stock.h"
#include "ordering/Orders.h"
#include "person-centre/AddressBook.h"
#include "server/RouteTable.h"

namespace {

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
    for (const OrderPricing::Line &line : lines) {
        if (line.clientTotalUnreadable) return &line;
        if (line.clientTotalFen && *line.clientTotalFen != line.totalFen()) {
            qInfo("local store: product %lld costs %s, the client said %s", line.item.productId,
                  qPrintable(platform::Money::ofFen(line.totalFen()).yuan()),
                  qPrintable(platform::Money::ofFen(*line.clientTotalFen).yuan()));
            return &line;
        }
    }
    return nullptr;
}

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

// A line bought at the flash price beyond what one shopper may buy in the sale, counting what the shopper
// bought in it before.
const OrderPricing::Line *overFlashLimit(const std::vector<OrderPricing::Line> &lines, Orders &orders,
                                         qint64 userId)
{
    std::map<qint64, int> wanted;
    for (const OrderPricing::Line &line : lines) {
        if (!line.item.flash) continue;
        const int total = wanted[line.item.productId] += line.count;
        const Shelf::Item &item = line.item;
        if (orders.flashBought(userId, item.productId, item.flashSaleStart) + total > item.flashPerShopper)
            return &line;
    }
    return nullptr;
}

// One order per vendor, in the order the vendors first appear.
std::vector<Orders::Order> ordersByVendor(const std::vector<OrderPricing::Line> &lines,
                                          const Orders::Order &base)
{
    std::vector<Orders::Order> orders;
    std::map<qint64, size_t> byVendor;
    for (const OrderPricing::Line &line : lines) {
        const auto [at, isNew] = byVendor.try_emplace(line.item.vendorId, orders.size());
        if (isNew) orders.push_back(base);
        orders[at->second].lines.push_back(orderLine(line));
    }
    return orders;
}

// A copy of the shopper's address the first line names, as the order keeps it.
std::optional<Orders::Address> addressOf(const AddressBook &book, qint64 userId, const StoreRequest &first)
{
    const std::optional<qint64> id = first.integerParameter(QStringLiteral("addressId"));
    const std::optional<QJsonObject> found = id ? book.address(userId, *id) : std::nullopt;
    if (!found) return std::nullopt;
    const auto text = [&found](const char *key) { return found->value(QLatin1String(key)).toString(); };
    return Orders::Address{QString::number(*id), text("userName"), text("mobilephone"), text("province"),
                           text("city"),         text("district"), text("addresss")};
}

}  // namespace

CheckoutRoutes::CheckoutRoutes(const Shelf &shelf, Stock &stock, Orders &orders, const AddressBook &addresses,
                               const Sessions &sessions, Carts &carts)
    : m_pricing(shelf),
      m_stock(stock),
      m_orders(orders),
      m_addresses(addresses),
      m_sessions(sessions),
      m_carts(carts)
{
}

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
    OrderPricing::Refusal refusal;
    const auto lines = m_pricing.price(request.body, true, &refusal);
    if (!lines) return StoreReply::refusal(1, refusal.errorInfo);
    return StoreReply::success(OrderPricing::pricingReply(*lines));
}

StoreReply CheckoutRoutes::create(const StoreRequest &request, bool fromCart)
{
    const StoreRequest first = request.firstEntry();
    const Sessions::User user = m_sessions.resolve(first);
    if (!user) return user.refusal;
    const QString requestId = first.text(QStringLiteral("requestId"));
    if (requestId.size() > kMaxRequestIdLength)
        return StoreReply::refusal(1, QStringLiteral("requestId 过长"));
    if (!requestId.isEmpty()) {
        if (const auto made = m_orders.purchaseOf(*user.id, requestId)) return purchaseReply(*made);
    }

    OrderPricing::Refusal refusal;
    const auto lines = m_pricing.price(request.body, false, &refusal);
    if (!lines) return StoreReply::refusal(creationStatus(refusal.problem), refusal.errorInfo);
    if (hasRepeatedSku(*lines)) return StoreReply::refusal(1, QStringLiteral("订单中有重复的商品"));
    if (const OrderPricing::Line *stale = staleLine(*lines))
        return StoreReply::refusal(refusalstatus::kPriceChanged,
                                   QStringLiteral("%1的价格有变动，请重新确认订单").arg(stale->item.title));
    if (const OrderPricing::Line *over = overFlashLimit(*lines, m_orders, *user.id))
        return StoreReply::refusal(
            refusalstatus::kStockShort,
            QStringLiteral("%1的闪电购每人限购%2件").arg(over->item.title).arg(over->item.flashPerShopper));
    const std::optional<Orders::Address> address = addressOf(m_addresses, *user.id, first);
    if (!address) return StoreReply::refusal(1, QStringLiteral("请选择送货地址"));
    const QString note = first.text(QStringLiteral("description"));
    if (note.size() > kMaxNoteLength)
        return StoreReply::refusal(1, QStringLiteral("留言不能超过%1个字").arg(kMaxNoteLength));
    const std::optional<QString> device = first.deviceId(QStringLiteral("deviceId"));
    if (!device) return StoreReply::refusal(1, QStringLiteral("设备标识无效"));
    if (const OrderPricing::Line *short_ = takeStock(*lines))
        return StoreReply::refusal(refusalstatus::kStockShort,
                                   QStringLiteral("%1库存不足").arg(short_->item.title));

    Orders::Order base;
    base.userId = *user.id;
    base.address = *address;
    base.description = note;
    base.deviceId = *device;
    QStringList ids;
    for (const Orders::Order &order : m_orders.addPurchase(ordersByVendor(*lines, base)))
        ids.append(QString::number(order.id));
    if (!requestId.isEmpty()) m_orders.rememberPurchase(*user.id, requestId, ids.join(QLatin1Char(':')));
    if (fromCart) {
        for (const OrderPricing::Line &line : *lines)
            m_carts.remove(Carts::userOwner(*user.id), line.item.productId, line.item.skuProps);
    }
    return purchaseReply(ids.join(QLatin1Char(':')));
}

const OrderPricing::Line *CheckoutRoutes::takeStock(const std::vector<OrderPricing::Line> &lines)
{
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        const Shelf::Item &item = line->item;
        if (m_stock.take(item.productId, item.skuProps, item.flash, line->count, item.initialStock)) continue;
        for (auto taken = lines.begin(); taken != line; ++taken)
            m_stock.giveBack(taken->item.productId, taken->item.skuProps, taken->item.flash, taken->count);
        return &*line;
    }
    return nullptr;
}

StoreReply CheckoutRoutes::purchaseReply(const QString &orderIds)
{
    const qint64 firstId = orderIds.section(QLatin1Char(':'), 0, 0).toLongLong();
    const auto first = m_orders.byId(firstId);
    const QJsonValue orderId =
        orderIds.contains(QLatin1Char(':')) ? QJsonValue(orderIds) : QJsonValue(firstId);
    return StoreReply::success({{QStringLiteral("orderId"), orderId},
                                {QStringLiteral("orderSn"), first ? first->orderSn : QString()}});
}
