/*
 * Posts the badge's cart-list request to the cart host's /cart/order/list and hands the reply to
 * `done`.
 */
#include "ui/shared/CartCountCalls.h"

#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/Session.h"

void CartCountCalls::cartLines(Done done)
{
    platform::Value parameters = Session::parameters();
    // The device identifier goes under tokenContent, beside the session fields.
    parameters.insert(QStringLiteral("tokenContent"), MyTool::UDID());
    RPRequest::requestPostWithPath(serviceaddress::cartApi(QStringLiteral("/cart/order/list")), parameters,
                                   std::move(done));
}
