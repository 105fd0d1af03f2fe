#include "cart/CartCalls.h"

#include "platform/foundation/Value.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/shared/records/RPProductDetailEntity.h"

using platform::Value;
using Request = CartItemParameters::Request;

namespace {

QString pathOf(Request request)
{
    switch (request) {
        case Request::Increase:
        case Request::Decrease:
            return QStringLiteral("/cart/order/update");
        case Request::SelectOne:
        case Request::SelectAll:
            return QStringLiteral("/cart/order/enable");
        case Request::DeleteMarked:
        case Request::SwipeDelete:
        case Request::ClearInvalid:
            return QStringLiteral("/cart/order/delete");
    }
    return QStringLiteral("/cart/order/update");
}

}  // namespace

void CartCalls::changeLines(Request request, const ShopCarModel::Lines &lines, Done done)
{
    Value records = Value::Array{};
    for (const ShopCarModel::Line &line : lines) records.append(CartItemParameters::forLine(*line, request));
    RPRequest::requestPostWithPath(serviceaddress::cartApi(pathOf(request)), records, std::move(done));
}
