/*
 * Builds the two catalog request bodies and sends both through one post to the main host's
 * /catalog/product.
 */
#include "ui/shared/CatalogCalls.h"

#include "net/ServiceAddress.h"

#include "ui/shared/BodyFields.h"
#include "ui/shared/Session.h"
#include "ui/shared/paging/RecordPager.h"

using platform::Value;

namespace {

void post(const Value &parameters, CatalogCalls::Done done)
{
    RPRequest::requestPostWithPath(serviceaddress::mainApi(QStringLiteral("/catalog/product")), parameters,
                                   std::move(done));
}

}  // namespace

void CatalogCalls::tagProducts(const QString &tagId, qint64 page, Done done)
{
    // The tag form sends the session token and user id as read now, the page as a number, and
    // kPageSize as text.
    post(Value::Object{{QStringLiteral("token"), Session::token()},
                       {QStringLiteral("userId"), Session::userId()},
                       {QStringLiteral("pid"), tagId},
                       {QStringLiteral("currentPage"), page},
                       {QStringLiteral("number"), QString::number(RecordPager::kPageSize)}},
         std::move(done));
}

void CatalogCalls::catalogProducts(const QString &pid, qint64 page, Done done)
{
    // productPage supplies the paging fields, and pid and the user id are added on top. Here the
    // user id comes from Session::storedUserId, not Session::userId.
    Value parameters = bodyfields::productPage(page);
    parameters.insert(QStringLiteral("pid"), pid);
    parameters.insert(QStringLiteral("userId"), Session::storedUserId());
    post(parameters, std::move(done));
}
