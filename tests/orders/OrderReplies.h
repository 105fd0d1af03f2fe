/*
 * Builds the JSON replies the stubbed store hands to order screens in tests. `success` marks an
 * object with status 0, and `refusal` pairs a status with an errorInfo message. The other builders
 * assemble order lines, a delivery address, an order detail and a parcel trace from fixed texts.
 * `detail` and `trace` pass their content through `success`, so their replies carry status 0.
 */
#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// Answers of the order calls as the store gives them, for the screens' tests.
namespace orderreplies {

using platform::Value;

// Status 0 is what marks a reply as successful. With no argument the reply is just the status.
inline Value success(Value reply = Value::Object{})
{
    reply.insert(QStringLiteral("status"), 0);
    return reply;
}

// Holds only the status and the message, with no result, so the screen has only the errorInfo to
// show.
inline Value refusal(int status, const QString &message)
{
    return Value::Object{{QStringLiteral("status"), status}, {QStringLiteral("errorInfo"), message}};
}

// One order line: product `productId` at `price` (yuan text) bought `count` times.
inline Value line(int productId, const QString &price, int count = 1, const QString &allPrice = QString())
{
    // Every line names order 7 whatever order it belongs to, and its count is sent as text. A null
    // `allPrice` falls back to `price`, so line(1001, "59.00") totals "59.00". A non-null empty
    // string is kept as given.
    return Value::Object{
        {QStringLiteral("productId"), productId},
        {QStringLiteral("orderId"), 7},
        {QStringLiteral("title"), QStringLiteral("商品%1 棉麻衬衫").arg(productId)},
        {QStringLiteral("imageUrl"), QString()},
        {QStringLiteral("skuProps"), QStringLiteral("1:%1").arg(productId)},
        {QStringLiteral("skuDesc"), QStringLiteral("颜色:白色 尺码:M")},
        {QStringLiteral("skuHash"), QStringLiteral("h%1").arg(productId)},
        {QStringLiteral("count"), QString::number(count)},
        {QStringLiteral("marketPrice"), price},
        {QStringLiteral("allPrice"), allPrice.isNull() ? price : allPrice},
        {QStringLiteral("postPrice"), QStringLiteral("0.00")},
        {QStringLiteral("vendorId"), 2},
        {QStringLiteral("isFlash"), 0},
        {QStringLiteral("isBackapp"), 1},
        {QStringLiteral("plusType"), 0},
        {QStringLiteral("plusPrice"), QString()},
        {QStringLiteral("plusDesc"), QString()},
        {QStringLiteral("createTime"), qint64(1772413200000)},
    };
}

inline Value address()
{
    return Value::Object{{QStringLiteral("userName"), QStringLiteral("王小梵")},
                         {QStringLiteral("mobilephone"), QStringLiteral("13800138000")},
                         {QStringLiteral("province"), QStringLiteral("浙江省")},
                         {QStringLiteral("city"), QStringLiteral("杭州市")},
                         {QStringLiteral("district"), QStringLiteral("西湖区")},
                         {QStringLiteral("addresss"), QStringLiteral("文三路 90 号")}};
}

// /order/detail of an order in `orderType` with `lines`, one address and `orderAllprice`.
inline Value detail(qint64 orderType, Value lines, const Value &orderAllprice = Value())
{
    // The single address is wrapped in a one-element array.
    Value reply = success(Value::Object{{QStringLiteral("orderType"), orderType},
                                        {QStringLiteral("result"), std::move(lines)},
                                        {QStringLiteral("address"), Value::Array{address()}},
                                        {QStringLiteral("orderPlusPrice"), QStringLiteral("0.00")}});
    // Added after the other fields. When no total is given, the default-constructed Value is what
    // gets inserted.
    reply.insert(QStringLiteral("orderAllprice"), orderAllprice);
    return reply;
}

// A parcel's trace of `steps` entries, newest first.
inline Value trace(int steps)
{
    Value data = Value::Array{};
    // Step i gets the number steps - i, so three steps give contexts numbered 3, 2, 1. Their time
    // texts count down the same way. Zero steps leave the data array empty.
    for (int i = 0; i < steps; ++i)
        data.append(
            Value::Object{{QStringLiteral("context"), QStringLiteral("第%1站：快件已到达").arg(steps - i)},
                          {QStringLiteral("time"), QStringLiteral("2026-03-0%1 10:00:00").arg(steps - i)},
                          {QStringLiteral("location"), QStringLiteral("杭州")}});
    return success(Value::Object{{QStringLiteral("result"), Value::Object{{QStringLiteral("data"), data}}}});
}

}  // namespace orderreplies
