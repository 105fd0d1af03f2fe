/*
 * Builds the request bodies for the purchase calls and posts them. Purchase lines become order
 * lines, cart records or payment entries, and each is stamped with session and device keys.
 * orderLine shapes a line by its OrderForm, and forCreation later adds the address, note, device
 * and requestId to those records. paymentBody turns PayPreParameters into an array whose first
 * entry alone carries the order-wide keys. Nothing is kept between calls: each call passes its
 * `done` on to RPRequest with a body for the main API or the cart host.
 */
#include "ui/shared/PurchaseCalls.h"

#include <QStringList>

#include "platform/foundation/Money.h"
#include "platform/foundation/UserDefaults.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/BodyFields.h"
#include "ui/shared/Session.h"
#include "ui/shared/records/RPIndentDetailsEntity.h"

using bodyfields::insertPresent;
using platform::Money;
using platform::Value;
using OrderForm = PurchaseCalls::OrderForm;

namespace {

// The address the carts' order lines carry until the order is made with the shopper's (CheckoutCalls);
// the store prices the lines without it.
const QString kNoAddressYet = QStringLiteral("1111");

// A null text becomes an empty one, so the key is still sent instead of being left out as a null.
QString orEmpty(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }
// Booleans go out as the text "1" or "0".
QString flag(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }

// A text of a line as `form` sends it: the server cart leaves a null text out (it stays null here), the
// other forms send it empty.
QString sentIn(OrderForm form, const QString &text)
{
    // For example, a null title stays null for ServerCart, so its key is left out, but becomes ""
    // for DeviceCart and BuyNow, so the key is sent empty.
    return form == OrderForm::ServerCart ? text : orEmpty(text);
}

// Every call here except addToCart and storeClock posts to the main API host.
void post(const QString &path, const Value &parameters, PurchaseCalls::Done done)
{
    RPRequest::requestPostWithPath(serviceaddress::mainApi(path), parameters, std::move(done));
}

Value orderLine(const PurchaseLine &line, OrderForm form, const QString &note)
{
    // The session's token and userId come first; every later key is added after them.
    Value record = Value::Object{{QStringLiteral("token"), Session::token()},
                                 {QStringLiteral("userId"), Session::userId()}};
    const auto put = [&record, form](const char *key, const QString &text) {
        insertPresent(record, key, sentIn(form, text));
    };
    put("productId", line.productId);
    put("imageUrl", line.imageUrl);
    put("title", line.title);
    put("skuProps", line.skuProps);
    put("count", QString::number(line.count));
    put("postPrice", line.postageText());
    put("allPrice", line.amountText());
    // BuyNow passes a null address, which sentIn turns into an empty `addressId`; the cart forms
    // carry the placeholder.
    put("addressId", form == OrderForm::BuyNow ? QString() : kNoAddressYet);
    put("vendorId", line.vendorId);
    put("isFlash", flag(line.isFlash));
    // This is only the starting add-on type: a priced line overwrites it with the store's
    // plusType, and the server cart resets it afterwards.
    put("plusType", QStringLiteral("1"));
    // DeviceCart lines carry neither skuDesc nor isBackapp.
    if (form != OrderForm::DeviceCart) {
        put("skuDesc", line.skuDesc);
        put("isBackapp", line.isBackapp);
    }
    // If the line has no price, the text is null, and the server cart then leaves `marketPrice`
    // out.
    if (form == OrderForm::ServerCart) put("marketPrice", line.price ? line.price->yuan() : QString());
    if (form == OrderForm::BuyNow) {
        put("description", note);
        put("deviceId", MyTool::deviceVersion());
    }
    // The store's offer keys are inserted as they stand, without sentIn. They overwrite any
    // earlier key of the same name, `plusType` included.
    if (line.priced) {
        const PurchaseLine::StorePrice &priced = *line.priced;
        for (const auto &[key, text] : {std::pair{"plusAllPrice", &priced.plusAllPrice},
                                        {"plusPrice", &priced.plusPrice},
                                        {"plusType", &priced.plusType},
                                        {"plusTitle", &priced.plusTitle},
                                        {"plusDesc", &priced.plusDesc}})
            record.insert(QLatin1String(key), *text);
    }
    // The server cart's checkout sends its lines as add-on type "1", whatever the cart or the store said.
    if (form == OrderForm::ServerCart) {
        // This runs last, so it wins over both the placeholder and the store's plusType.
        record.insert(QStringLiteral("plusType"), QStringLiteral("1"));
        record.insert(QStringLiteral("level"), QStringLiteral("2"));
    }
    return record;
}

}  // namespace

void PurchaseCalls::addressList(Done done)
{
    // The body is just the session parameters.
    post(QStringLiteral("/order/address/list"), Session::parameters(), std::move(done));
}

void PurchaseCalls::orderDetail(const QString &orderId, const QString &addressId, Done done)
{
    Value parameters = Session::parameters();
    parameters.insert(QStringLiteral("orderId"), orderId);
    parameters.insert(QStringLiteral("addressId"), addressId);
    post(QStringLiteral("/order/detail"), parameters, std::move(done));
}

void PurchaseCalls::storeClock(Done done)
{
    // This is a GET with an empty body, so neither the session nor the device is sent.
    RPRequest::requestGetWithPath(serviceaddress::mainApi(QStringLiteral("/user/cutime")), Value(),
                                  std::move(done));
}

void PurchaseCalls::pricePostage(const std::vector<PurchaseLine> &lines, OrderForm form, const QString &note,
                                 Done done)
{
    post(QStringLiteral("/order/postprice"), orderLines(lines, form, note), std::move(done));
}

// The body holds lines of an order made earlier, not PurchaseLines, so none of the session or
// device keys are added.
void PurchaseCalls::priceOrderPostage(const std::vector<RPIndentDetailsEntity> &lines, Done done)
{
    Value records = Value::Array{};
    for (const RPIndentDetailsEntity &line : lines) {
        // The stored postage and amount go through Money::ofFen(...).yuan() before sending; a
        // missing text goes empty.
        records.append(Value::Object{{QStringLiteral("productId"), orEmpty(line.productId)},
                                     {QStringLiteral("count"), orEmpty(line.count)},
                                     {QStringLiteral("postPrice"), Money::ofFen(line.postPrice).yuan()},
                                     {QStringLiteral("allPrice"), Money::ofFen(line.allPrice).yuan()},
                                     {QStringLiteral("vendorId"), orEmpty(line.vendorId)},
                                     {QStringLiteral("skuProps"), orEmpty(line.skuProps)}});
    }
    post(QStringLiteral("/order/postprice"), records, std::move(done));
}

void PurchaseCalls::preparePayment(const PayPreParameters &payment, PayPreParameters::Variant variant,
                                   Done done)
{
    post(QStringLiteral("/order/paypre"), paymentBody(payment, variant), std::move(done));
}

void PurchaseCalls::addToCart(const std::vector<PurchaseLine> &lines, Done done)
{
    Value records = Value::Array{};
    for (const PurchaseLine &line : lines) records.append(cartRecord(line));
    // Cart lines go to the cart host, not the main API.
    RPRequest::requestPostWithPath(serviceaddress::cartApi(QStringLiteral("/cart/order/add")), records,
                                   std::move(done));
}

Value PurchaseCalls::cartRecord(const PurchaseLine &line)
{
    Value record = Value::Object{};
    // The session comes as stored, and the device id is sent a second time as `tokenContent`.
    bodyfields::insertStoredSession(record);
    record.insert(QStringLiteral("tokenContent"), MyTool::UDID());
    record.insert(QStringLiteral("deviceId"), MyTool::deviceVersion());
    insertPresent(record, "productId", line.productId);
    insertPresent(record, "imageUrl", line.imageUrl);
    insertPresent(record, "title", line.title);
    // `marketPrice` is present only when the line has a price.
    if (line.price) record.insert(QStringLiteral("marketPrice"), line.price->yuan());
    // Unlike the other texts, skuDesc is always sent, and it is empty when null.
    record.insert(QStringLiteral("skuDesc"), orEmpty(line.skuDesc));
    insertPresent(record, "skuProps", line.skuProps);
    record.insert(QStringLiteral("count"), QString::number(line.count));
    insertPresent(record, "postPrice", line.postPrice);
    insertPresent(record, "vendorId", line.vendorId);
    record.insert(QStringLiteral("isFlash"), flag(line.isFlash));
    insertPresent(record, "isBackapp", line.isBackapp);
    return record;
}

Value PurchaseCalls::orderLines(const std::vector<PurchaseLine> &lines, OrderForm form, const QString &note)
{
    Value records = Value::Array{};
    for (const PurchaseLine &line : lines) records.append(orderLine(line, form, note));
    return records;
}

Value PurchaseCalls::forCreation(Value lines, const QString &addressId, const QString &note,
                                 const QString &deviceId, const QString &requestId, bool firstLineOnly)
{
    Value made = Value::Array{};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Value line = lines.at(i);
        if (i == 0 || !firstLineOnly) {
            line.insert(QStringLiteral("addressId"), addressId);
            line.insert(QStringLiteral("description"), note);
            line.insert(QStringLiteral("deviceId"), deviceId);
        }
        if (i == 0) line.insert(QStringLiteral("requestId"), requestId);
        made.append(std::move(line));
    }
    return made;
}

PayPreParameters::Line PurchaseCalls::paymentLine(const PurchaseLine &line, OrderForm form)
{
    // As the order line has them.
    const auto sent = [form](const QString &text) { return sentIn(form, text); };
    // The texts go through sentIn, as the order line's do. A line with no amount falls back to a
    // default Money.
    return {sent(line.productId),
            sent(line.skuProps),
            QString::number(line.count),
            flag(line.isFlash),
            line.amount().value_or(Money()),
            line.postage(),
            sent(line.title)};
}

Value PurchaseCalls::paymentBody(const PayPreParameters &payment, PayPreParameters::Variant variant)
{
    Value entries = Value::Array{};
    // The variant decides the text form of `allPrice` and how `subject` is built; `postPrice`
    // always uses plainYuan.
    const bool checkout = variant == PayPreParameters::Variant::Checkout;
    QStringList titles;
    for (const PayPreParameters::Line &line : payment.lines) {
        Value entry = Value::Object{};
        entry.insert(QStringLiteral("token"), Session::token());
        insertPresent(entry, "productId", line.productId);
        insertPresent(entry, "skuProps", line.skuProps);
        insertPresent(entry, "buyMax", line.count);
        insertPresent(entry, "isFlash", line.isFlash);
        entry.insert(QStringLiteral("allPrice"), checkout ? line.allPrice.yuan() : line.allPrice.plainYuan());
        entry.insert(QStringLiteral("postPrice"), line.postPrice.plainYuan());
        entries.append(std::move(entry));
        titles.append(line.title);
    }
    // With no lines, the empty array goes back without any of the order-wide keys.
    if (payment.lines.empty()) return entries;

    // The first entry is copied, given the order-wide keys, and then put back at the front of a
    // new array, followed by the rest unchanged.
    Value first = entries.at(0);
    first.insert(QStringLiteral("userId"), Session::userId());
    first.insert(QStringLiteral("amount"), QString::number(payment.amount.fen()));
    if (payment.orderPlusPrice)
        first.insert(QStringLiteral("orderPlusPrice"), payment.orderPlusPrice->yuan());
    if (payment.plusAllPrice) first.insert(QStringLiteral("plusAllPrice"), payment.plusAllPrice->yuan());
    insertPresent(first, "channel", payment.channel);
    // At checkout the subject joins every title, giving "A,B" for two lines; otherwise it uses
    // only the first title. front() is reached only with at least one line.
    first.insert(QStringLiteral("subject"), checkout ? titles.join(QLatin1Char(',')) : titles.front());
    first.insert(QStringLiteral("client_ip"),
                 platform::UserDefaults::standard().string(QStringLiteral("MyIP")));
    insertPresent(first, "orderId", payment.orderId);
    insertPresent(first, "orderSn", payment.orderSn);
    // `order_no` is added only when the order has an orderSn.
    if (!payment.orderSn.isNull())
        first.insert(QStringLiteral("order_no"), PayPreParameters::orderNo(payment.orderSn));

    Value result = Value::Array{};
    result.append(std::move(first));
    for (qsizetype i = 1; i < entries.size(); ++i) result.append(entries.at(i));
    return result;
}
