#include "cart/CartItemParameters.h"

#include "platform/foundation/UserDefaults.h"

#include "net/MyTool.h"

#include "ui/shared/RPProductDetailEntity.h"

using platform::Value;
using Request = CartItemParameters::Request;

namespace {

QString countOf(const RPProductDetailEntity &line, Request request)
{
    switch (request) {
        case Request::Increase:
            return QStringLiteral("1");
        case Request::Decrease:
            return QStringLiteral("-1");
        case Request::SelectAll:
            return QString();
        default:
            return QString::number(line.count);
    }
}

bool isDelete(Request request)
{
    return request == Request::DeleteMarked || request == Request::SwipeDelete ||
           request == Request::ClearInvalid;
}

bool sendsBackapp(Request request)
{
    return request != Request::SwipeDelete && request != Request::ClearInvalid;
}

}  // namespace

void CartItemParameters::insertPresent(Value &record, const char *key, const QString &value)
{
    if (!value.isNull()) record.insert(QLatin1String(key), value);
}

QString CartItemParameters::stored(const QString &key)
{
    platform::UserDefaults &defaults = platform::UserDefaults::standard();
    if (!defaults.contains(key)) return QString();
    // A stored empty text is a value all the same: sent, not left out.
    const QString text = defaults.string(key);
    return text.isNull() ? QStringLiteral("") : text;
}

const QString &CartItemParameters::priceOf(const RPProductDetailEntity &line)
{
    return line.isFlash ? line.flashPrice : line.marketPrice;
}

Value CartItemParameters::forLine(const RPProductDetailEntity &line, Request request)
{
    Value record = Value::Object{};
    insertPresent(record, "token", stored(QStringLiteral("token")));
    insertPresent(record, "tokenContent", MyTool::UDID());
    insertPresent(record, "userId", stored(QStringLiteral("userId")));
    insertPresent(record, "productId", line.productId);
    insertPresent(record, "skuProps", line.newskuProps);
    if (!isDelete(request)) insertPresent(record, "isEnabled", line.isEnabled);
    insertPresent(record, "count", countOf(line, request));
    insertPresent(record, "postPrice", line.postPrice);
    insertPresent(record, "isFlash", line.isFlash ? QStringLiteral("1") : QStringLiteral("0"));
    insertPresent(record, "vendorId", line.vendorId);
    insertPresent(record, "deviceId", MyTool::deviceVersion());
    insertPresent(record, "marketPrice", priceOf(line));
    insertPresent(record, "imageUrl", line.imageUrl);
    insertPresent(record, "title", line.title);
    // A null description travels as an empty one.
    insertPresent(record, "skuDesc", line.skuDesc.isNull() ? QStringLiteral("") : line.skuDesc);
    if (sendsBackapp(request)) insertPresent(record, "isBackapp", line.isBackapp);
    return record;
}
