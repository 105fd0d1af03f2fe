/*
 * Posts the address-list path on the main API with the session parameters, and hands the envelope
 * to the caller's callback as it came.
 */
#include "ui/shared/AddressCalls.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/shared/Session.h"

void AddressCalls::fetchAddresses(Done done)
{
    RPRequest::requestPostWithPath(serviceaddress::mainApi(QStringLiteral("/order/address/list")),
                                   Session::parameters(), std::move(done));
}
