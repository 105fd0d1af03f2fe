#include "ui/shared/PurchaseCalls.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/shared/Session.h"

using platform::Value;

void PurchaseCalls::addressList(Done done)
{
    RPRequest::requestPostWithPath(serviceaddress::mainApi(QStringLiteral("/order/address/list")),
                                   Session::parameters(), std::move(done));
}

void PurchaseCalls::orderDetail(const QString &orderId, const QString &addressId, Done done)
{
    Value parameters = Session::parameters();
    parameters.insert(QStringLiteral("orderId"), orderId);
    parameters.insert(QStringLiteral("addressId"), addressId);
    RPRequest::requestPostWithPath(serviceaddress::mainApi(QStringLiteral("/order/detail")), parameters,
                                   std::move(done));
}

void PurchaseCalls::storeClock(Done done)
{
    RPRequest::requestGetWithPath(serviceaddress::mainApi(QStringLiteral("/user/cutime")), Value(),
                                  std::move(done));
}

void PurchaseCalls::pricePostage(const Value &lines, Done done)
{
    RPRequest::requestPostWithPath(serviceaddress::mainApi(QStringLiteral("/order/postprice")), lines,
                                   std::move(done));
}

void PurchaseCalls::preparePayment(const PayPreParameters &payment, PayPreParameters::Variant variant,
                                   Done done)
{
    RPRequest::requestPostWithPath(serviceaddress::mainApi(QStringLiteral("/order/paypre")),
                                   payment.toValue(variant), std::move(done));
}

void PurchaseCalls::addToCart(const Value &lines, Done done)
{
    RPRequest::requestPostWithPath(serviceaddress::cartApi(QStringLiteral("/cart/order/add")), lines,
                                   std::move(done));
}
