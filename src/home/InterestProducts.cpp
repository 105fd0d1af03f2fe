/*
 * Posts the interest-products page request to the main API. The body holds the page, RecordPager's
 * page size, the stored user id and the chosen tag ids, and the reply goes straight to callBack.
 */
#include "home/InterestProducts.h"

#include "platform/foundation/UserDefaults.h"

#include "net/ServiceAddress.h"

#include "ui/shared/Session.h"
#include "ui/shared/paging/RecordPager.h"

using platform::Value;

namespace interestproducts {

void request(qint64 page, RPRequest::CallBack callBack)
{
    const platform::UserDefaults &defaults = platform::UserDefaults::standard();
    // The chosen tags are a list of ids; anything else stored there counts as none.
    const Value chosen = defaults.value(QStringLiteral("SELECTE_TAGS"));
    // tagIdList is an empty array when no list is stored, so the key is always sent.
    const Value parameters =
        Value::Object{{QStringLiteral("currentPage"), page},
                      {QStringLiteral("number"), RecordPager::kPageSize},
                      {QStringLiteral("userId"), Session::storedUserId()},
                      {QStringLiteral("tagIdList"), chosen.isArray() ? chosen : Value(Value::Array{})}};
    RPRequest::requestPostWithPath(serviceaddress::mainApi(QStringLiteral("/index/product/p")), parameters,
                                   std::move(callBack));
}

}  // namespace interestproducts
