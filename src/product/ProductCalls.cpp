/*
 * Wraps the product screens' store calls. Each call builds a parameter object and posts it to a
 * path on the main API host through post, which hands the reply or the refusal to done. detail and
 * praise send the session token and the device id. skus and skuStock send only the user id.
 * reviews starts from the session's shared parameters and adds its own keys.
 */
#include "product/ProductCalls.h"

#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/Session.h"

using platform::Value;
using serviceaddress::mainApi;

namespace {

void post(const QString &path, const Value &parameters, ProductCalls::Done done)
{
    // mainApi turns the path into its address on the main API host.
    RPRequest::requestPostWithPath(mainApi(path), parameters, std::move(done));
}

}  // namespace

void ProductCalls::detail(const QString &productId, Done done)
{
    post(QStringLiteral("/product/detail/v3"),
         Value::Object{{QStringLiteral("token"), Session::token()},
                       {QStringLiteral("userId"), Session::userId()},
                       {QStringLiteral("tokenContent"), MyTool::UDID()},
                       {QStringLiteral("productId"), productId}},
         std::move(done));
}

void ProductCalls::skus(const QString &productId, const QString &isSku, Done done)
{
    post(QStringLiteral("/order/sku"),
         Value::Object{{QStringLiteral("userId"), Session::userId()},
                       {QStringLiteral("productId"), productId},
                       {QStringLiteral("isSku"), isSku}},
         std::move(done));
}

void ProductCalls::skuStock(const QString &productId, const QString &skuProps, Done done)
{
    post(QStringLiteral("/order/sku/detail"),
         Value::Object{{QStringLiteral("userId"), Session::userId()},
                       {QStringLiteral("productId"), productId},
                       {QStringLiteral("skuProps"), skuProps}},
         std::move(done));
}

void ProductCalls::praise(const QString &productId, bool cancel, Done done)
{
    // cancel picks only the path; the body is the same for praising and withdrawing.
    post(cancel ? QStringLiteral("/product/praise/cancel") : QStringLiteral("/product/praise"),
         Value::Object{{QStringLiteral("productId"), productId},
                       {QStringLiteral("tokenContent"), MyTool::UDID()},
                       {QStringLiteral("userId"), Session::userId()},
                       {QStringLiteral("token"), Session::token()}},
         std::move(done));
}

void ProductCalls::reviews(const QString &productId, qint64 page, Done done)
{
    // Starts from the session's shared parameters, then adds the product, page and page size.
    Value parameters = Session::parameters();
    parameters.insert(QStringLiteral("productId"), productId);
    // Page and page size go as decimal text: page 2 sends currentPage "2" and number "20".
    parameters.insert(QStringLiteral("currentPage"), QString::number(page));
    parameters.insert(QStringLiteral("number"), QString::number(kReviewPageSize));
    post(QStringLiteral("/product/comment/v3"), parameters, std::move(done));
}
