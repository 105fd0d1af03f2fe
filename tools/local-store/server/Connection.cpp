#include "server/Connection.h"

#include <unistd.h>

Connection::~Connection() { ::close(socket); }

namespace {

// Moves `phase` on from `from` to `to`; true when it is at `to` now, also when it was already.
bool moveOn(std::atomic<Connection::Phase> &phase, Connection::Phase from, Connection::Phase to)
{
    Connection::Phase was = from;
    return phase.compare_exchange_strong(was, to) || was == to;
}

}  // namespace

bool Connection::awaitRequest(ConnectionClock::Time now)
{
    // Set before the phase, so that the pool never judges the new request by the last one's start.
    since = now;
    headBytes = readAheadSize();
    return moveOn(phase, Phase::Whole, Phase::Head);
}

bool Connection::endHead() { return moveOn(phase, Phase::Head, Phase::Body); }

bool Connection::endBody() { return moveOn(phase, Phase::Body, Phase::Whole); }
