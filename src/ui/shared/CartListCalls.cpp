/*
 * Both cart-list calls go through one post, which adds the device identifier and sends to
 * /cart/order/list. The two calls differ only in how the session fields are built.
 */
#include "ui/shared/CartListCalls.h"

#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/BodyFields.h"
#include "ui/shared/Session.h"

using platform::Value;

namespace {

void post(Value parameters, CartListCalls::Done done)
{
    parameters.insert(QStringLiteral("tokenContent"), MyTool::UDID());
    RPRequest::requestPostWithPath(serviceaddress::cartApi(QStringLiteral("/cart/order/list")), parameters,
                                   std::move(done));
}

}  // namespace

void CartListCalls::cartLines(Done done) { post(Session::parameters(), std::move(done)); }

void CartListCalls::cartList(Done done)
{
    // Starts from an empty object, so insertStoredSession alone decides which session fields are
    // sent.
    Value parameters = Value::Object{};
    bodyfields::insertStoredSession(parameters);
    post(parameters, std::move(done));
}
