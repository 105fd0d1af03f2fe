/*
 * Builds one cart line's request record from a product detail entity. It adds the stored session,
 * device fields and line fields, while the helpers above choose the count and whether isEnabled
 * and isBackapp go in. Every field passes through insertPresent.
 */
#include "cart/CartItemParameters.h"

#include "platform/foundation/Value.h"

#include "ui/base/MyTool.h"

#include "ui/shared/BodyFields.h"
#include "ui/shared/Session.h"
#include "ui/shared/records/RPProductDetailEntity.h"

#include "cart/records/ShopCarModel.h"

using platform::Value;
using Request = CartItemParameters::Request;

namespace {

// Picks the count to send: "1" or "-1" for a step, an empty text for select-all, otherwise the
// line's own count, so a line of count 3 sends "3".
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

// Only a swipe delete and the clearing of invalid lines leave isBackapp out.
bool sendsBackapp(Request request)
{
    return request != Request::SwipeDelete && request != Request::ClearInvalid;
}

}  // namespace

Value CartItemParameters::forLine(const RPProductDetailEntity &line, Request request)
{
    Value record = Value::Object{};
    // The stored session goes in first, ahead of the line's own fields.
    bodyfields::insertStoredSession(record);
    bodyfields::insertPresent(record, "tokenContent", MyTool::UDID());
    bodyfields::insertPresent(record, "productId", line.productId);
    bodyfields::insertPresent(record, "skuProps", line.newskuProps);
    if (!isDelete(request)) bodyfields::insertPresent(record, "isEnabled", line.isEnabled);
    bodyfields::insertPresent(record, "count", countOf(line, request));
    bodyfields::insertPresent(record, "postPrice", line.postPrice);
    // The flash flag travels as "1" or "0".
    bodyfields::insertPresent(record, "isFlash", line.isFlash ? QStringLiteral("1") : QStringLiteral("0"));
    bodyfields::insertPresent(record, "vendorId", line.vendorId);
    bodyfields::insertPresent(record, "deviceId", MyTool::deviceVersion());
    // The price goes under marketPrice as ShopCarModel::priceOf derives it from the line.
    bodyfields::insertPresent(record, "marketPrice", ShopCarModel::priceOf(line));
    bodyfields::insertPresent(record, "imageUrl", line.imageUrl);
    bodyfields::insertPresent(record, "title", line.title);
    // A null description travels as an empty one.
    bodyfields::insertPresent(record, "skuDesc", line.skuDesc.isNull() ? QStringLiteral("") : line.skuDesc);
    if (sendsBackapp(request)) bodyfields::insertPresent(record, "isBackapp", line.isBackapp);
    return record;
}
