/*
 * Wraps each home-screen call to the main API. The post and get helpers resolve the path against
 * the main host and hand the caller's Done straight to RPRequest, so each call only builds its
 * body. Bodies carry the session's user id, and some carry its token. The paged calls send the
 * page number and RecordPager's page size, except theme pages, which send a fixed "20".
 */
#include "home/HomeCalls.h"

#include "platform/foundation/UserDefaults.h"

#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/Session.h"
#include "ui/shared/paging/RecordPager.h"

using platform::Value;
using serviceaddress::mainApi;

namespace {

// Sent as text, unlike the RecordPager::kPageSize the other paged calls send.
const QString kPageOf20 = QStringLiteral("20");

void post(const QString &path, const Value &parameters, HomeCalls::Done done)
{
    RPRequest::requestPostWithPath(mainApi(path), parameters, std::move(done));
}

void get(const QString &path, HomeCalls::Done done)
{
    // GET calls always send an empty Value as their parameters.
    RPRequest::requestGetWithPath(mainApi(path), Value(), std::move(done));
}

}  // namespace

void HomeCalls::homeInfo(Done done)
{
    // The device's UDID goes under tokenContent, alongside the session token.
    post(QStringLiteral("/home/v4"),
         Value::Object{{QStringLiteral("userId"), Session::userId()},
                       {QStringLiteral("token"), Session::token()},
                       {QStringLiteral("tokenContent"), MyTool::UDID()}},
         std::move(done));
}

void HomeCalls::recommendedProducts(qint64 page, Done done)
{
    post(QStringLiteral("/recom/product"),
         Value::Object{{QStringLiteral("currentPage"), page},
                       {QStringLiteral("number"), RecordPager::kPageSize},
                       {QStringLiteral("userId"), Session::userId()}},
         std::move(done));
}

void HomeCalls::flashProducts(Done done) { get(QStringLiteral("/fresh/product"), std::move(done)); }

void HomeCalls::freshSale(Done done) { get(QStringLiteral("/fresh/product/v4"), std::move(done)); }

void HomeCalls::interestProducts(qint64 page, Done done)
{
    // The chosen tags are a list of ids; anything else stored there counts as none.
    const Value chosen = platform::UserDefaults::standard().value(QStringLiteral("SELECTE_TAGS"));
    // Uses the stored user id rather than Session::userId(), with the same body
    // interestproducts::request builds.
    post(QStringLiteral("/index/product/p"),
         Value::Object{{QStringLiteral("currentPage"), page},
                       {QStringLiteral("number"), RecordPager::kPageSize},
                       {QStringLiteral("userId"), Session::storedUserId()},
                       {QStringLiteral("tagIdList"), chosen.isArray() ? chosen : Value(Value::Array{})}},
         std::move(done));
}

void HomeCalls::tags(Done done) { get(QStringLiteral("/tag/list"), std::move(done)); }

void HomeCalls::themeProducts(const Theme &theme, qint64 page, Done done)
{
    Value parameters = Value::Object{{QStringLiteral("token"), Session::token()},
                                     {QStringLiteral("userId"), Session::userId()},
                                     {QStringLiteral("themeId"), theme.themeId},
                                     {QStringLiteral("currentPage"), page},
                                     {QStringLiteral("number"), kPageOf20}};
    // Price zones (isHeadView false) add their two prices and go to /themeprice/detail; header
    // themes go to /theme/detail without them.
    if (!theme.isHeadView) {
        parameters.insert(QStringLiteral("plusAddPrice"), theme.plusAddPrice);
        parameters.insert(QStringLiteral("plusPrice"), theme.plusPrice);
    }
    post(theme.isHeadView ? QStringLiteral("/theme/detail") : QStringLiteral("/themeprice/detail"),
         parameters, std::move(done));
}
