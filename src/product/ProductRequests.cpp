/*
 * Holds helpers the product screens share. stored reads a text user default. reviewPage posts a
 * request for one page of reviews, carrying the session token and user id, the product, the page
 * number and kPageSize, to the main API host.
 */
#include "product/ProductRequests.h"

#include "platform/foundation/UserDefaults.h"

#include "ui/shared/Session.h"

namespace productrequests {

QString stored(const QString &key) { return platform::UserDefaults::standard().string(key); }

void reviewPage(const QString &productId, qint64 page, RPRequest::CallBack callBack)
{
    // Page and size are sent as text: page 3 sends currentPage "3" and number "20".
    const platform::Value parameters = platform::Value::Object{
        {QStringLiteral("token"), Session::token()},
        {QStringLiteral("userId"), Session::userId()},
        {QStringLiteral("productId"), productId},
        {QStringLiteral("currentPage"), QString::number(page)},
        {QStringLiteral("number"), QString::number(kPageSize)},
    };
    RPRequest::requestPostWithPath(mainApi(QStringLiteral("/product/comment/v3")), parameters,
                                   std::move(callBack));
}

}  // namespace productrequests
