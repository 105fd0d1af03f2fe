/*
 * Builds each search request body and hands it to RPRequest along with the caller's callback,
 * unchanged. Hot words and catalog children go to the main host, product search goes to the search
 * host, and the catalog list is a GET with no body.
 */
#include "search/SearchCalls.h"

#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/BodyFields.h"
#include "ui/shared/Session.h"

using platform::Value;
using serviceaddress::mainApi;

namespace {

// The stored user, or "0" when none is stored.
QString userIdOrZero()
{
    const QString userId = Session::userId();
    // A signed-out shopper still sends a user id, "0".
    return userId.isEmpty() ? QStringLiteral("0") : userId;
}

}  // namespace

void SearchCalls::hotWords(Done done)
{
    const Value parameters = Value::Object{{QStringLiteral("token"), Session::token()},
                                           {QStringLiteral("userId"), userIdOrZero()},
                                           {QStringLiteral("tokenContent"), MyTool::UDID()}};
    RPRequest::requestPostWithPath(mainApi(QStringLiteral("/product/search/tag")), parameters,
                                   std::move(done));
}

void SearchCalls::searchProducts(const QString &keyword, qint64 page, Done done)
{
    // The paging fields come from bodyfields::productPage; the keyword travels as "title".
    Value parameters = bodyfields::productPage(page);
    parameters.insert(QStringLiteral("userId"), userIdOrZero());
    parameters.insert(QStringLiteral("title"), keyword);
    parameters.insert(QStringLiteral("tokenContent"), MyTool::UDID());
    RPRequest::requestPostWithPath(serviceaddress::searchApi(QStringLiteral("/product/search")), parameters,
                                   std::move(done));
}

void SearchCalls::catalogs(Done done)
{
    // No parameters are sent; the body is an empty Value.
    RPRequest::requestGetWithPath(mainApi(QStringLiteral("/catalog1")), Value(), std::move(done));
}

void SearchCalls::catalogChildren(const QString &pid, Done done)
{
    // Unlike the other bodies, this one uses the stored token and user id as they are, with no "0"
    // fallback, and goes through stopRequestPostWithPath.
    const Value parameters = Value::Object{{QStringLiteral("token"), Session::storedToken()},
                                           {QStringLiteral("userId"), Session::storedUserId()},
                                           {QStringLiteral("tokenContent"), MyTool::UDID()},
                                           {QStringLiteral("pid"), pid}};
    RPRequest::stopRequestPostWithPath(mainApi(QStringLiteral("/catalog2")), parameters, std::move(done));
}
