#include "product/ProductRequests.h"

#include "platform/foundation/UserDefaults.h"

namespace productrequests {

QString stored(const QString &key) { return platform::UserDefaults::standard().string(key); }

void reviewPage(const QString &productId, qint64 page, RPRequest::CallBack callBack)
{
    const platform::Value parameters = platform::Value::Object{
        {QStringLiteral("token"), stored(QStringLiteral("token"))},
        {QStringLiteral("userId"), stored(QStringLiteral("userId"))},
        {QStringLiteral("productId"), productId},
        {QStringLiteral("currentPage"), QString::number(page)},
        {QStringLiteral("number"), QString::number(kPageSize)},
    };
    RPRequest::requestPostWithPath(mainApi(QStringLiteral("/product/comment/v3")), parameters,
                                   std::move(callBack));
}

}  // namespace productrequests
