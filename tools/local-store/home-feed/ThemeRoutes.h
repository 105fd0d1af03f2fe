#pragma once

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class HomeFeed;
class RouteTable;

// The theme pages: a theme (/theme/detail) or a price zone (/themeprice/detail) with its story and
// its products, paged. Stateless.
class ThemeRoutes {
public:
    explicit ThemeRoutes(const HomeFeed &feed);

    void addTo(RouteTable &routes);

private:
    StoreReply themePage(const StoreRequest &request, bool priceZone) const;

    const HomeFeed &m_feed;
};
