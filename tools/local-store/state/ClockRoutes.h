#pragma once

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class RouteTable;
class StoreClock;

// Moves the store's clock on, on a store-only path, so that tests and a newcomer can let codes and
// sales run out without waiting:
//   POST /_store/clock/advance {"seconds": N}, N from 0 to StoreClock::maxAdvanceSeconds.
class ClockRoutes {
public:
    explicit ClockRoutes(StoreClock &clock);

    void addTo(RouteTable &routes);

private:
    StoreReply advance(const StoreRequest &request);

    StoreClock &m_clock;
};
