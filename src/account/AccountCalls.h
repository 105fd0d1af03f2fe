#pragma once

#include <QString>

#include "platform/foundation/Value.h"

#include "net/ServiceAddress.h"

// What the account screens' calls to the main API host share.
namespace accountcalls {

// The full address of `path` on the main API host.
using serviceaddress::mainApi;
// `token` and `userId` for a list that a shopper who is not logged in may see too: an empty token and
// the userId "0" while no login is stored.
platform::Value sessionOrGuestParameters();

}  // namespace accountcalls
