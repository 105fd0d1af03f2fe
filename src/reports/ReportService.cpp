/*
 * Builds the report service's request bodies and posts them to the main API, passing each callback
 * through unchanged. detailParameters is the shared base: it carries the report, the device id and
 * the session's user or guest id. sendPraise adds the stored token to it, while requestComments
 * builds its own body with only the report, the page and the page size.
 */
#include "reports/ReportService.h"

#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/Session.h"

using platform::Value;

namespace reportservice {

Value detailParameters(const QString &dailyId)
{
    return Value::Object{{QStringLiteral("dailyId"), dailyId},
                         {QStringLiteral("tokenContent"), MyTool::UDID()},
                         {QStringLiteral("userId"), Session::userIdOrGuest()}};
}

void sendPraise(const QString &dailyId, bool cancel, RPRequest::CallBack callBack)
{
    Value parameters = detailParameters(dailyId);
    parameters.insert(QStringLiteral("token"), Session::token());
    // Praising and withdrawing differ only in the path; both send the detail parameters plus the
    // token.
    const QString path = cancel ? QStringLiteral("/news/praise/cancel") : QStringLiteral("/news/praise");
    RPRequest::requestPostWithPath(serviceaddress::mainApi(path), parameters, std::move(callBack));
}

void requestComments(const QString &dailyId, const Value &currentPage, RPRequest::CallBack callBack)
{
    // currentPage is sent exactly as given, so whether it travels as a number or as text is the
    // caller's choice.
    const Value parameters = Value::Object{{QStringLiteral("dailyId"), dailyId},
                                           {QStringLiteral("currentPage"), currentPage},
                                           {QStringLiteral("number"), kCommentPageSize}};
    RPRequest::requestPostWithPath(serviceaddress::mainApi(QStringLiteral("/news/Comment/list")), parameters,
                                   std::move(callBack));
}

}  // namespace reportservice
