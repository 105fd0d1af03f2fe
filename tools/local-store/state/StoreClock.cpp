#include "state/StoreClock.h"

#include <QDateTime>

#include "server/RouteTable.h"

StoreClock::StoreClock() : m_source([] { return QDateTime::currentMSecsSinceEpoch(); }) {}

void StoreClock::setSource(Source source) { m_source = std::move(source); }

qint64 StoreClock::nowMs() const { return m_source() + m_offsetMs; }

void StoreClock::advance(qint64 seconds) { m_offsetMs += seconds * 1000; }

void StoreClock::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/_store/clock/advance"),
               [this](const StoreRequest &request) {
                   const std::optional<qint64> seconds = request.integerParameter(QStringLiteral("seconds"));
                   if (!seconds || *seconds < 0 || *seconds > maxAdvanceSeconds)
                       return StoreReply::refusal(
                           1, QStringLiteral("seconds 应在 0 到 %1 之间").arg(maxAdvanceSeconds));
                   advance(*seconds);
                   return StoreReply::success({{QStringLiteral("currentTime"), nowMs()}});
               });
}
