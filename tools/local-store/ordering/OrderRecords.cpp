/*
 * Renders stored orders into the JSON shapes of the order replies. lineItem builds one line's full
 * record. listItem and awaitingReceiptItem reuse it for the order's first line and overwrite the
 * amounts and counts with whole-order values. reviewItems emits one record per line in the chosen
 * review state, and detail lists every line with the order totals and address. orderType derives
 * the client's state code from the stored state, open after-sale claims and, for dead orders,
 * whether the products are still on the shelf.
 */
#include "ordering/OrderRecords.h"

#include "platform/foundation/Money.h"

#include "catalog/Catalog.h"
#include "catalog/ProductFacts.h"
#include "catalog/Shelf.h"
#include "media/MediaRoutes.h"

namespace {

// Sums the units over all lines, e.g. lines of 2 and 3 give 5; this differs from "number", which
// counts the lines.
int totalCount(const Orders::Order &order)
{
    int count = 0;
    for (const Orders::Line &line : order.lines) count += line.count;
    return count;
}

// Takes a pointer to a bool member, so one loop serves both the flash and the backapp flags.
bool anyLine(const Orders::Order &order, bool Orders::Line::*flag)
{
    for (const Orders::Line &line : order.lines) {
        if (line.*flag) return true;
    }
    return false;
}

// The add-on offer's fields, as every line of an order that got the offer carries them.
void insertOffer(QJsonObject &item, const Orders::Order &order)
{
    // Only plusType and the amounts depend on the order's stored share of the discount. Title and
    // description are copied as stored, even when the share is zero.
    const bool offer = order.plusFen > 0;
    item.insert(QStringLiteral("plusType"), offer ? 1 : 0);
    item.insert(QStringLiteral("plusAllPrice"),
                offer ? platform::Money::ofFen(ProductFacts::kAddOnThresholdFen).yuan() : QString());
    item.insert(QStringLiteral("plusPrice"),
                offer ? platform::Money::ofFen(order.plusFen).yuan() : QString());
    item.insert(QStringLiteral("plusTitle"), order.plusTitle);
    item.insert(QStringLiteral("plusDesc"), order.plusDesc);
}

QJsonObject addressItem(const Orders::Order &order)
{
    const Orders::Address &a = order.address;
    // Fields the order does not keep get fixed values: not default, not deleted, an empty
    // description, and the order's creation time as the address's.
    return {
        {QStringLiteral("addressId"), a.addressId},         {QStringLiteral("userId"), order.userId},
        {QStringLiteral("userName"), a.userName},           {QStringLiteral("mobilephone"), a.mobilephone},
        {QStringLiteral("province"), a.province},           {QStringLiteral("city"), a.city},
        {QStringLiteral("district"), a.district},           {QStringLiteral("addresss"), a.street},
        {QStringLiteral("isDefault"), QStringLiteral("0")}, {QStringLiteral("isDeleted"), 0},
        {QStringLiteral("description"), QString()},         {QStringLiteral("createTime"), order.createdAt}};
}

}  // namespace

OrderRecords::OrderRecords(const Shelf &shelf) : m_shelf(shelf) {}

int OrderRecords::orderType(const Orders::Order &order) const
{
    // Open claims turn a paid, shipped, received or reviewed order into after-sale; awaiting
    // payment and refunded ignore them.
    switch (order.state) {
        case Orders::State::AwaitingPayment:
            return kAwaitingPayment;
        case Orders::State::Paid:
        case Orders::State::Shipped:
            return order.openClaims > 0 ? kAfterSale : kAwaitingReceipt;
        case Orders::State::Received:
            return order.openClaims > 0 ? kAfterSale : kAwaitingReview;
        case Orders::State::Reviewed:
            return order.openClaims > 0 ? kAfterSale : kCompleted;
        case Orders::State::Refunded:
            return kRefunded;
        case Orders::State::Cancelled:
        case Orders::State::Expired:
            break;
    }
    // A cancelled or expired order shows as off shelf when any of its products is no longer on the
    // shelf, and as cancelled otherwise. For example, one withdrawn product among three lines
    // makes the whole order off shelf.
    for (const Orders::Line &line : order.lines) {
        if (!m_shelf.product(line.productId)) return kOffShelf;
    }
    return kCancelled;
}

QJsonObject OrderRecords::lineItem(const Orders::Order &order, const Orders::Line &line,
                                   const QString &origin) const
{
    // Market and base price are both the unit price the order kept. allPrice here is the line's
    // goods amount, and count is sent as text.
    QJsonObject item{{QStringLiteral("orderId"), order.id},
                     {QStringLiteral("orderSn"), order.orderSn},
                     {QStringLiteral("orderType"), orderType(order)},
                     {QStringLiteral("addressId"), order.address.addressId},
                     {QStringLiteral("mobilephone"), order.address.mobilephone},
                     {QStringLiteral("payType"), order.payChannel},
                     {QStringLiteral("createTime"), order.createdAt},
                     {QStringLiteral("updateTime"), order.updatedAt},
                     {QStringLiteral("productId"), line.productId},
                     {QStringLiteral("title"), line.title},
                     {QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, line.picture)},
                     {QStringLiteral("skuProps"), line.skuProps},
                     {QStringLiteral("skuDesc"), line.skuDesc},
                     {QStringLiteral("skuHash"), line.skuHash()},
                     {QStringLiteral("count"), QString::number(line.count)},
                     {QStringLiteral("marketPrice"), platform::Money::ofFen(line.unitFen).yuan()},
                     {QStringLiteral("basePrice"), platform::Money::ofFen(line.unitFen).yuan()},
                     {QStringLiteral("allPrice"), platform::Money::ofFen(line.goodsFen()).yuan()},
                     {QStringLiteral("postPrice"), platform::Money::ofFen(line.postFen).yuan()},
                     {QStringLiteral("orderPlusPrice"), platform::Money::ofFen(order.plusFen).yuan()},
                     {QStringLiteral("isFlash"), line.flash ? 1 : 0},
                     {QStringLiteral("vendorId"), line.vendorId},
                     {QStringLiteral("isBackapp"), line.backapp ? 1 : 0},
                     {QStringLiteral("isComment"), line.reviewed ? 1 : 0},
                     {QStringLiteral("isDeleted"), 0}};
    // Every line carries the order's offer fields, so the offer amount is the order's share, not a
    // per-line one.
    insertOffer(item, order);
    return item;
}

QJsonObject OrderRecords::listItem(const Orders::Order &order, const QString &origin) const
{
    // The order shows as its first line, with the pictures of all of them.
    QJsonObject item = lineItem(order, order.lines.front(), origin);
    QJsonArray pictures;
    for (const Orders::Line &line : order.lines)
        pictures.append(MediaRoutes::pictureAddress(origin, line.picture));
    item.insert(QStringLiteral("imageUrlArray"), pictures);
    // Replaces the first line's figures with the order's: allPrice becomes the amount paid,
    // postPrice the order's postage, count all units and number the count of lines.
    item.insert(QStringLiteral("allPrice"), platform::Money::ofFen(order.payFen()).yuan());
    item.insert(QStringLiteral("postPrice"), platform::Money::ofFen(order.postFen()).yuan());
    item.insert(QStringLiteral("count"), QString::number(totalCount(order)));
    item.insert(QStringLiteral("number"), QString::number(order.lines.size()));
    item.insert(QStringLiteral("isFlash"), anyLine(order, &Orders::Line::flash) ? 1 : 0);
    item.insert(QStringLiteral("isBackapp"), anyLine(order, &Orders::Line::backapp) ? 1 : 0);
    item.insert(QStringLiteral("tmsCode"), order.parcelCode);
    item.insert(QStringLiteral("tmsCom"), order.carrier);
    item.insert(QStringLiteral("level"), 0);
    return item;
}

QJsonObject OrderRecords::awaitingReceiptItem(const Orders::Order &order, const QString &origin) const
{
    QJsonObject item = listItem(order, origin);
    // This list shows the goods total in place of the amount paid that listItem set.
    item.insert(QStringLiteral("allPrice"), platform::Money::ofFen(order.goodsFen()).yuan());
    // Carrier name and ship time appear only once a parcel code is stored.
    if (!order.parcelCode.isEmpty()) {
        item.insert(QStringLiteral("tmsComName"), order.carrier);
        item.insert(QStringLiteral("tmsSendTime"), order.shippedAt);
    }
    return item;
}

QJsonArray OrderRecords::reviewItems(const Orders::Order &order, const QString &origin, bool reviewed,
                                     const QHash<qint64, int> &levels) const
{
    QJsonArray items;
    for (const Orders::Line &line : order.lines) {
        // Each call yields either the unreviewed or the reviewed lines, never both; an order with
        // none in the chosen state gives an empty array.
        if (line.reviewed != reviewed) continue;
        QJsonObject item = lineItem(order, line, origin);
        // A line with no entry in levels gets 0 stars, because QHash::value returns a
        // default-constructed int.
        item.insert(QStringLiteral("level"), levels.value(line.id));
        items.append(item);
    }
    return items;
}

QJsonObject OrderRecords::detail(const Orders::Order &order, const QString &origin) const
{
    QJsonArray lines;
    for (const Orders::Line &line : order.lines) lines.append(lineItem(order, line, origin));
    // The address is sent as a one-element array.
    return {{QStringLiteral("result"), lines},
            {QStringLiteral("orderType"), orderType(order)},
            {QStringLiteral("orderId"), order.id},
            {QStringLiteral("orderSn"), order.orderSn},
            {QStringLiteral("payType"), order.payChannel},
            {QStringLiteral("orderAllprice"), platform::Money::ofFen(order.payFen()).yuan()},
            {QStringLiteral("orderPlusPrice"), platform::Money::ofFen(order.plusFen).yuan()},
            {QStringLiteral("orderPostprice"), platform::Money::ofFen(order.postFen()).yuan()},
            {QStringLiteral("address"), QJsonArray{addressItem(order)}}};
}
