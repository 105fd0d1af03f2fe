#include "checkout/CheckoutCalls.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/PurchaseKey.h"

using platform::Value;

void CheckoutCalls::createOrder(OrderForm form, const std::vector<PurchaseLine> &lines,
                                const QString &addressId, const QString &note, PurchaseKey &key, Done done)
{
    const bool buyNow = form == OrderForm::BuyNow;
    // The note goes where the creation puts it, not with every line of buy now's form.
    const Value formed = PurchaseCalls::orderLines(lines, form, QString());
    const auto body = [&](const QString &requestId) {
        return PurchaseCalls::forCreation(formed, addressId, note, MyTool::deviceVersion(), requestId,
                                          buyNow);
    };
    // The same lines, address and note are the same purchase, whatever answer was lost before.
    const Value sent = body(key.keyFor(body(QString())));
    const QString path = buyNow ? QStringLiteral("/order/add") : QStringLiteral("/order/add/v3");
    RPRequest::requestPostWithPath(serviceaddress::mainApi(path), sent, std::move(done));
}
