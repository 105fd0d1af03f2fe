#include "reports/ReportService.h"

#include "platform/foundation/UserDefaults.h"

#include "net/MyTool.h"
#include "net/ServiceAddress.h"

using platform::Value;

namespace reportservice {

namespace {

QString stored(const QString &key) { return platform::UserDefaults::standard().string(key); }

}  // namespace

bool isLoggedOut() { return stored(QStringLiteral("token")).isEmpty(); }

QString userId() { return isLoggedOut() ? QStringLiteral("0") : stored(QStringLiteral("userId")); }

Value detailParameters(const QString &dailyId)
{
    return Value::Object{{QStringLiteral("dailyId"), dailyId},
                         {QStringLiteral("tokenContent"), MyTool::UDID()},
                         {QStringLiteral("userId"), userId()}};
}

void sendPraise(const QString &dailyId, bool cancel, RPRequest::CallBack callBack)
{
    Value parameters = detailParameters(dailyId);
    parameters.insert(QStringLiteral("token"), stored(QStringLiteral("token")));
    const QString path = cancel ? QStringLiteral("/news/praise/cancel") : QStringLiteral("/news/praise");
    RPRequest::requestPostWithPath(serviceaddress::mainApi(path), parameters, std::move(callBack));
}

void requestComments(const QString &dailyId, const Value &currentPage, RPRequest::CallBack callBack)
{
    const Value parameters = Value::Object{{QStringLiteral("dailyId"), dailyId},
                                           {QStringLiteral("currentPage"), currentPage},
                                           {QStringLiteral("number"), kCommentPageSize}};
    RPRequest::requestPostWithPath(serviceaddress::mainApi(QStringLiteral("/news/Comment/list")), parameters,
                                   std::move(callBack));
}

}  // namespace reportservice
