#include "checkout/CheckoutCalls.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/PurchaseKey.h"
#include "ui/shared/records/OrderLineParameters.h"

using platform::Value;

void CheckoutCalls::createOrder(Creation creation, const Value &lines, const QString &addressId,
                                const QString &note, PurchaseKey &key, Done done)
{
    const bool buyNow = creation == Creation::BuyNow;
    const auto body = [&](const QString &requestId) {
        return OrderLineParameters::forCreation(lines, addressId, note, MyTool::deviceVersion(), requestId,
                                                buyNow);
    };
    // The same lines, address and note are the same purchase, whatever answer was lost before.
    const Value sent = body(key.keyFor(body(QString())));
    const QString path = buyNow ? QStringLiteral("/order/add") : QStringLiteral("/order/add/v3");
    RPRequest::requestPostWithPath(serviceaddress::mainApi(path), sent, std::move(done));
}
