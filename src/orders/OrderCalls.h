#pragma once

#include <QString>

#include "platform/foundation/Value.h"

#include "net/ServiceAddress.h"

class ResponseEnvelope;

// What the order screens' calls share.
namespace ordercalls {

// The full address of `path` on the main API host, or on the cart API host.
using serviceaddress::cartApi;
using serviceaddress::mainApi;
// The session and the order: {token, orderId, userId}.
platform::Value orderParameters(const QString &orderId);
// The session and one page of a list: `currentPage` as text, `number` as text or as a JSON number.
platform::Value pageParameters(qint64 page, qint64 number, bool numberAsText = true);
// Whether /order/wuliu answered that the order has no parcel yet; its message says so to the shopper.
bool hasNoParcel(const ResponseEnvelope &envelope);

}  // namespace ordercalls
