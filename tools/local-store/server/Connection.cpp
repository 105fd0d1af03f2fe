#include "server/Connection.h"

#include <algorithm>
#include <sys/ioctl.h>
#include <unistd.h>

Connection::~Connection() { ::close(socket); }

bool Connection::awaitRequest(ConnectionClock::Time now)
{
    // Set before the phase, so that the pool never judges the new head by the last one's start.
    since = now;
    headBytes = readAheadSize();
    Phase past = Phase::PastHead;
    return phase.compare_exchange_strong(past, Phase::Head) || past == Phase::Head;
}

bool Connection::endHead()
{
    Phase reading = Phase::Head;
    return phase.compare_exchange_strong(reading, Phase::PastHead) || reading == Phase::PastHead;
}

ConnectionClock::Time Connection::headDueBy(const HeadPace &pace) const
{
    int waiting = 0;
    if (::ioctl(socket, FIONREAD, &waiting) != 0) waiting = 0;
    return pace.dueBy(since, headBytes + size_t(std::max(waiting, 0)));
}
