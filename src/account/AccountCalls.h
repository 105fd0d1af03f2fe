#pragma once

#include "net/ServiceAddress.h"

// What the account screens' calls to the main API host share.
namespace accountcalls {

// The full address of `path` on the main API host.
using serviceaddress::mainApi;

}  // namespace accountcalls
