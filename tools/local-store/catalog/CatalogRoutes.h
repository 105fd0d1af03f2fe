#pragma once

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class Catalog;
class RouteTable;

// The catalog calls: the first-level catalogs (/catalog1), the second-level ones of one of them
// (/catalog2) and the paged products of a catalog of either level or of an interest tag
// (/catalog/product, whose first page also names the list). Stateless.
class CatalogRoutes {
public:
    explicit CatalogRoutes(const Catalog &catalog);

    void addTo(RouteTable &routes);

private:
    StoreReply firstLevel(const StoreRequest &request) const;
    StoreReply secondLevel(const StoreRequest &request) const;
    StoreReply products(const StoreRequest &request) const;

    const Catalog &m_catalog;
};
