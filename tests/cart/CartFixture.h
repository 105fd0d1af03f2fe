/*
 * Builds cart replies and cart lines shaped like the host's JSON, and sets the stored log-in
 * state. `line` fills a record from a `LineSpec`, and `cartReply` wraps lines with fixed totals.
 * `refusal` makes an error reply, and `envelope` turns any reply into the `ResponseEnvelope` a
 * request callback gets. `logIn` and `logOut` write the token and user id to the standard
 * defaults.
 */
#pragma once

#include <QString>

#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

// Server cart answers and lines as the cart host sends them, for the cart's tests.
namespace cartfixture {

using platform::Value;

// The defaults describe an enabled, non-flash line with count 1 and product id "1001". Tests
// override only the fields they vary.
struct LineSpec {
    const char *productId = "1001";
    qint64 status = 0;
    qint64 plusType = 0;
    const char *isEnabled = "1";
    qint64 count = 1;
    bool isFlash = false;
};

inline Value line(const LineSpec &spec)
{
    // The product id is parsed from text into an integer, as the host sends it. `isEnabled` stays
    // text, and `isFlash` becomes 1 or 0.
    return Value::Object{
        {QStringLiteral("productId"), Value(QString::fromUtf8(spec.productId).toLongLong())},
        {QStringLiteral("imageUrl"), QStringLiteral("http://127.0.0.1:1/images/p.jpg")},
        {QStringLiteral("title"), QStringLiteral("商品") + QString::fromUtf8(spec.productId)},
        {QStringLiteral("marketPrice"), QStringLiteral("59.90")},
        {QStringLiteral("flashPrice"), QStringLiteral("29.90")},
        {QStringLiteral("postPrice"), QStringLiteral("10")},
        {QStringLiteral("skuDesc"), QStringLiteral("颜色:白  尺码:M")},
        {QStringLiteral("skuProps"), QStringLiteral("11:1101;12:1202")},
        {QStringLiteral("count"), spec.count},
        {QStringLiteral("isEnabled"), QString::fromUtf8(spec.isEnabled)},
        {QStringLiteral("status"), spec.status},
        {QStringLiteral("plusType"), spec.plusType},
        {QStringLiteral("vendorId"), 3},
        {QStringLiteral("buyMax"), 20},
        {QStringLiteral("flashBuyMax"), 5},
        {QStringLiteral("isFlash"), spec.isFlash ? 1 : 0},
        {QStringLiteral("isBackapp"), 0}};
}

// A whole-cart answer with `lines` and totals.
inline Value cartReply(const Value::Array &lines, qint64 productCounts = 3)
{
    // The totals and `productCounts` are fixed and do not follow `lines`. `productCounts` defaults
    // to 3 whatever the number of lines.
    return Value::Object{{QStringLiteral("status"), 0},
                         {QStringLiteral("result"), lines},
                         {QStringLiteral("orderAllprice"), 129.7},
                         {QStringLiteral("orderPostprice"), 10},
                         {QStringLiteral("orderPlusPrice"), 20},
                         {QStringLiteral("orderAllMarketPrice"), 139.7},
                         {QStringLiteral("plusAllPrice"), QStringLiteral("100.00")},
                         {QStringLiteral("plusPrice"), QStringLiteral("20.00")},
                         {QStringLiteral("plusDesc"), QStringLiteral("满100减20")},
                         {QStringLiteral("plusTitle"), QStringLiteral("满减")},
                         {QStringLiteral("plusType"), 1},
                         {QStringLiteral("productCounts"), productCounts}};
}

inline Value refusal(const QString &message)
{
    // Status 1 makes `envelope` treat this reply as a refusal.
    return Value::Object{{QStringLiteral("status"), 1}, {QStringLiteral("errorInfo"), message}};
}

// The envelope a request's callback gets for `reply`.
inline ResponseEnvelope envelope(const Value &reply)
{
    Value dictionary = reply;
    // Any nonzero status yields an envelope holding the status as text and `errorInfo` as the
    // result. For example, `refusal("x")` gives status "1" with result "x".
    if (reply[QStringLiteral("status")].intValue() != 0) {
        return ResponseEnvelope(
            Value::Object{{QStringLiteral("status"), reply[QStringLiteral("status")].text()},
                          {QStringLiteral("result"), reply[QStringLiteral("errorInfo")]}});
    }
    // A successful reply keeps all its fields, with the status replaced by the string "0".
    dictionary.insert(QStringLiteral("status"), QStringLiteral("0"));
    return ResponseEnvelope(dictionary);
}

inline platform::UserDefaults &defaults() { return platform::UserDefaults::standard(); }

inline void logIn()
{
    defaults().set(QStringLiteral("token"), QStringLiteral("tk"));
    defaults().set(QStringLiteral("userId"), QStringLiteral("42"));
}

inline void logOut()
{
    // Logging out leaves an empty token and user id "0" rather than removing the keys.
    defaults().set(QStringLiteral("token"), QString());
    defaults().set(QStringLiteral("userId"), QStringLiteral("0"));
}

}  // namespace cartfixture
