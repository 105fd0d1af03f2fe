#include "ui/shared/PurchaseCalls.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/BodyFields.h"
#include "ui/shared/Session.h"

using bodyfields::insertPresent;
using platform::Value;

namespace {

QString orEmpty(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

}  // namespace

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

void PurchaseCalls::addToCart(const std::vector<PurchaseLine> &lines, Done done)
{
    Value records = Value::Array{};
    for (const PurchaseLine &line : lines) records.append(cartRecord(line));
    RPRequest::requestPostWithPath(serviceaddress::cartApi(QStringLiteral("/cart/order/add")), records,
                                   std::move(done));
}

Value PurchaseCalls::cartRecord(const PurchaseLine &line)
{
    Value record = Value::Object{};
    bodyfields::insertStoredSession(record);
    record.insert(QStringLiteral("tokenContent"), MyTool::UDID());
    record.insert(QStringLiteral("deviceId"), MyTool::deviceVersion());
    insertPresent(record, "productId", line.productId);
    insertPresent(record, "imageUrl", line.imageUrl);
    insertPresent(record, "title", line.title);
    if (line.price) record.insert(QStringLiteral("marketPrice"), line.price->yuan());
    record.insert(QStringLiteral("skuDesc"), orEmpty(line.skuDesc));
    insertPresent(record, "skuProps", line.skuProps);
    record.insert(QStringLiteral("count"), QString::number(line.count));
    insertPresent(record, "postPrice", line.postPrice);
    insertPresent(record, "vendorId", line.vendorId);
    record.insert(QStringLiteral("isFlash"), line.isFlash ? QStringLiteral("1") : QStringLiteral("0"));
    insertPresent(record, "isBackapp", line.isBackapp);
    return record;
}
