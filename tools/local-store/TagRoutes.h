#pragma once

#include "StoreReply.h"
#include "StoreRequest.h"

class Catalog;
class RouteTable;

// The interest tags: every tag (/tag/list), the paged products of one tag (/tag/product/tagid) and
// of any of the shopper's chosen tags (/index/product/p).
class TagRoutes {
public:
    explicit TagRoutes(const Catalog &catalog);

    void addTo(RouteTable &routes);

private:
    StoreReply tagList(const StoreRequest &request) const;
    StoreReply tagProducts(const StoreRequest &request) const;
    StoreReply chosenTagsProducts(const StoreRequest &request) const;

    const Catalog &m_catalog;
};
