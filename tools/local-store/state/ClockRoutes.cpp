/*
 * Registers one POST route that moves the store clock forward by whole seconds and answers with
 * its new time in milliseconds.
 */
#include "state/ClockRoutes.h"

#include <optional>

#include "server/RouteTable.h"
#include "state/StoreClock.h"

ClockRoutes::ClockRoutes(StoreClock &clock) : m_clock(clock) {}

void ClockRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/_store/clock/advance"),
               [this](const StoreRequest &request) { return advance(request); });
}

StoreReply ClockRoutes::advance(const StoreRequest &request)
{
    const std::optional<qint64> seconds = request.integerParameter(QStringLiteral("seconds"));
    // An absent or non-integer value, a negative one or one over the cap is refused with status 1,
    // and the clock does not move.
    if (!seconds || *seconds < 0 || *seconds > StoreClock::maxAdvanceSeconds)
        return StoreReply::refusal(
            1, QStringLiteral("seconds 应在 0 到 %1 之间").arg(StoreClock::maxAdvanceSeconds));
    m_clock.advance(*seconds);
    return StoreReply::success({{QStringLiteral("currentTime"), m_clock.nowMs()}});
}
