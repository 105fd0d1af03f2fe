#pragma once

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class AddressBook;
class RouteTable;
class Sessions;

// The delivery address calls: /order/address/list (default first, then newest first), add, delete and
// adddefault, each for a live session. A shopper reaches only their own addresses; an id that is not
// theirs is refused as unknown.
class AddressRoutes {
public:
    AddressRoutes(AddressBook &book, const Sessions &sessions);

    void addTo(RouteTable &routes);

private:
    StoreReply list(const StoreRequest &request) const;
    StoreReply add(const StoreRequest &request);
    // Deletes the address the request names by `addressId`, or makes it the default.
    StoreReply change(const StoreRequest &request, bool (AddressBook::*change)(qint64, qint64));

    AddressBook &m_book;
    const Sessions &m_sessions;
};
