/*
 * Posts every report call to the main API through one helper, post, which passes the caller's done
 * callback through unchanged. reportDetail and praise share reportParameters: the device id, the
 * session's user or guest id and the token. reports and sendComment build the user id themselves,
 * and comments sends no user at all. Page sizes come from ReportDayPaging and CommentPaging, so
 * the requests and the paging agree on how many items a page holds.
 */
#include "reports/ReportsCalls.h"

#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/Session.h"

#include "reports/CommentPaging.h"
#include "reports/ReportDayPaging.h"

using platform::Value;

namespace {

void post(const QString &path, const Value &parameters, ReportsCalls::Done done)
{
    RPRequest::requestPostWithPath(serviceaddress::mainApi(path), parameters, std::move(done));
}

// The report and who looks at it: the stored user with the session's token, which the store asks for
// before it tells whose praise is whose, or "0" and an empty token for a shopper who is not logged in.
Value reportParameters(const QString &dailyId)
{
    return Value::Object{{QStringLiteral("dailyId"), dailyId},
                         {QStringLiteral("tokenContent"), MyTool::UDID()},
                         {QStringLiteral("userId"), Session::parametersOrGuest()[QStringLiteral("userId")]},
                         {QStringLiteral("token"), Session::token()}};
}

}  // namespace

void ReportsCalls::reports(qint64 page, Done done)
{
    // Here a shopper who is not logged in is the number 0.
    const Value userId = Session::isLoggedIn() ? Value(Session::userId()) : Value(0);
    // The token is sent whether or not the shopper is logged in.
    post(QStringLiteral("/news/list/ios"),
         Value::Object{{QStringLiteral("currentPage"), page},
                       {QStringLiteral("number"), ReportDayPaging::kPageSize},
                       {QStringLiteral("userId"), userId},
                       {QStringLiteral("tokenContent"), MyTool::UDID()},
                       {QStringLiteral("token"), Session::token()}},
         std::move(done));
}

void ReportsCalls::reportDetail(const QString &dailyId, Done done)
{
    post(QStringLiteral("/news/detail"), reportParameters(dailyId), std::move(done));
}

void ReportsCalls::praise(const QString &dailyId, bool cancel, Done done)
{
    // Praising and withdrawing differ only in the path; both bodies are reportParameters.
    post(cancel ? QStringLiteral("/news/praise/cancel") : QStringLiteral("/news/praise"),
         reportParameters(dailyId), std::move(done));
}

void ReportsCalls::comments(const QString &dailyId, qint64 page, PageForm form, Done done)
{
    // For example, page 3 goes as the number 3 with PageForm::Number and as the text "3" with
    // PageForm::Text.
    const Value currentPage = form == PageForm::Number ? Value(page) : Value(QString::number(page));
    post(QStringLiteral("/news/Comment/list"),
         Value::Object{{QStringLiteral("dailyId"), dailyId},
                       {QStringLiteral("currentPage"), currentPage},
                       {QStringLiteral("number"), CommentPaging::kPageSize}},
         std::move(done));
}

// The user id comes straight from Session::userId with no guest fallback, so this call expects a
// logged-in shopper.
void ReportsCalls::sendComment(const Comment &comment, Done done)
{
    // A reply is recognised only by a non-empty parentUserId. Otherwise parentUserId goes as the
    // number 0, while parentContent is still sent, empty by default.
    const bool reply = !comment.parentUserId.isEmpty();
    post(QStringLiteral("/news/notice"),
         Value::Object{{QStringLiteral("dailyId"), comment.dailyId},
                       {QStringLiteral("token"), Session::token()},
                       {QStringLiteral("parentUserId"), reply ? Value(comment.parentUserId) : Value(0)},
                       {QStringLiteral("userId"), Session::userId()},
                       {QStringLiteral("parentContent"), comment.parentContent},
                       {QStringLiteral("content"), comment.content}},
         std::move(done));
}
