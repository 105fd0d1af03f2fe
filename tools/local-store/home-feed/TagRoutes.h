#pragma once

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class Catalog;
class RouteTable;
class Sessions;
class StateDatabase;

// The interest tags: every tag (/tag/list), the paged products of one tag (/tag/product/tagid) and
// of any of the shopper's chosen tags (/index/product/p), and the tags a logged-in shopper keeps in
// the store (/tag/save turns one of them on or off). The session of /tag/save travels in a POST body,
// never in an address.
class TagRoutes {
public:
    TagRoutes(const Catalog &catalog, StateDatabase &database, const Sessions &sessions);

    void createTables();
    void addTo(RouteTable &routes);

private:
    StoreReply tagList(const StoreRequest &request) const;
    StoreReply tagProducts(const StoreRequest &request) const;
    StoreReply chosenTagsProducts(const StoreRequest &request) const;
    StoreReply saveTag(const StoreRequest &request);

    const Catalog &m_catalog;
    StateDatabase &m_database;
    const Sessions &m_sessions;
};
