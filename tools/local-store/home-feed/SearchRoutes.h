#pragma once

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class Catalog;
class RouteTable;

// The search host's calls: products by keyword (/product/search), paged, and the words of the hot
// search (/product/search/tag). Stateless.
class SearchRoutes {
public:
    explicit SearchRoutes(const Catalog &catalog);

    void addTo(RouteTable &routes);

private:
    StoreReply search(const StoreRequest &request) const;
    StoreReply hotSearch(const StoreRequest &request) const;

    const Catalog &m_catalog;
};
