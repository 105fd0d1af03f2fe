#include "server/ConnectionPool.h"

#include <algorithm>
#include <cstdint>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <unordered_map>

#include "server/ConnectionStream.h"

namespace {

// Whether a connection in `phase` may be made to leave: its request is still arriving.
bool mayLeave(Connection::Phase phase)
{
    return phase == Connection::Phase::Head || phase == Connection::Phase::Body;
}

void signal(int eventDescriptor)
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(eventDescriptor, &one, sizeof one);
}

}  // namespace

ConnectionPool::ConnectionPool(Serve serve, Limits limits, const ConnectionClock &clock)
    : m_serve(std::move(serve)),
      m_limits(limits),
      m_clock(clock),
      m_wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      m_stopSignal(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    m_watcher = std::thread([this] { watch(); });
}

ConnectionPool::~ConnectionPool()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_requests.notify_all();
    signal(m_stopSignal);
    m_watcher.join();
    // No worker starts once the pool is stopping, so the list holds still.
    for (std::thread &worker : m_workers) worker.join();
    m_waiting.clear();
    m_arrived.clear();
    m_ready.clear();
    ::close(m_wake);
    ::close(m_stopSignal);
}

void ConnectionPool::adopt(int socket)
{
    auto connection = std::make_unique<Connection>(socket);
    int port = 0;
    peerOf(socket, connection->address, port);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) return;
        m_arrived.push_back(std::move(connection));
    }
    wakeWatcher();
}

void ConnectionPool::wakeWatcher() const { signal(m_wake); }

void ConnectionPool::serveSoon(std::unique_ptr<Connection> connection, ConnectionClock::Time now)
{
    connection->since = now;  // the head begins
    m_busy.push_back(connection.get());
    m_ready.push_back(std::move(connection));
    if (m_ready.size() > m_idleWorkers && m_workers.size() < m_limits.maxConnections)
        m_workers.emplace_back([this] { work(); });
    else
        m_requests.notify_one();
}

void ConnectionPool::watch()
{
    std::vector<pollfd> watched;
    for (;;) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping) return;
            for (std::unique_ptr<Connection> &connection : m_arrived) {
                connection->awaitRequest(m_clock.now());
                m_waiting.push_back(std::move(connection));
            }
            m_arrived.clear();
            keepWithinCaps();
        }

        watched.assign({{m_wake, POLLIN, 0}, {m_stopSignal, POLLIN, 0}});
        for (const auto &connection : m_waiting) watched.push_back({connection->socket, POLLIN, 0});
        const ConnectionClock::Time due = m_waiting.empty()
                                              ? ConnectionClock::Time::max()
                                              : m_waiting.front()->since.load() + m_limits.idleTime;
        if (::poll(watched.data(), watched.size(), m_clock.sleepMs(due)) < 0 && errno != EINTR) return;
        if (watched[0].revents != 0) {
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(m_wake, &count, sizeof count);
        }

        const ConnectionClock::Time now = m_clock.now();
        std::vector<std::unique_ptr<Connection>> stillWaiting;
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (size_t i = 0; i < m_waiting.size(); ++i) {
            std::unique_ptr<Connection> &connection = m_waiting[i];
            const short events = watched[i + 2].revents;
            if (events & POLLIN)
                serveSoon(std::move(connection), now);
            else if (events == 0 && now - connection->since.load() < m_limits.idleTime)
                stillWaiting.push_back(std::move(connection));
            // Else it hung up, failed or stayed silent too long, and closes here.
        }
        m_waiting = std::move(stillWaiting);
    }
}

void ConnectionPool::keepWithinCaps()
{
    // Open: every connection waiting, and every busy one not made to leave.
    std::unordered_map<std::string, size_t> from;
    for (const auto &connection : m_waiting) ++from[connection->address];
    size_t open = m_waiting.size();
    for (const Connection *connection : m_busy) {
        if (connection->phase == Connection::Phase::Leaving) continue;
        ++from[connection->address];
        ++open;
    }
    const bool addressOver = std::any_of(from.begin(), from.end(), [this](const auto &address) {
        return address.second > m_limits.maxPerAddress;
    });
    if (open <= m_limits.maxConnections && !addressOver) return;

    // Those that may go: every connection waiting for a request, and those being served whose request
    // is still arriving; the one whose request began longest ago first, whatever it sent meanwhile (a
    // head or a body is of no use until it is whole), waiting ones before served ones when alike.
    struct Candidate {
        ConnectionClock::Time since;
        Connection *connection;
        bool waiting;
        bool gone = false;
    };
    std::vector<Candidate> candidates;
    for (const auto &connection : m_waiting)
        candidates.push_back({connection->since, connection.get(), true});
    for (Connection *connection : m_busy) {
        if (mayLeave(connection->phase)) candidates.push_back({connection->since, connection, false});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.since < b.since; });

    std::vector<Connection *> closing;  // of the waiting ones
    const auto close = [&](Candidate &candidate) {
        if (candidate.gone) return;
        if (candidate.waiting)
            closing.push_back(candidate.connection);
        else if (!makeLeave(*candidate.connection))
            return;
        candidate.gone = true;
        --from[candidate.connection->address];
        --open;
    };
    for (Candidate &candidate : candidates) {
        if (from[candidate.connection->address] > m_limits.maxPerAddress) close(candidate);
    }
    for (Candidate &candidate : candidates) {
        if (open > m_limits.maxConnections) close(candidate);
    }
    std::erase_if(m_waiting, [&](const std::unique_ptr<Connection> &connection) {
        return std::find(closing.begin(), closing.end(), connection.get()) != closing.end();
    });
}

bool ConnectionPool::makeLeave(Connection &connection)
{
    Connection::Phase arriving = connection.phase;
    do {
        if (!mayLeave(arriving)) return false;
    } while (!connection.phase.compare_exchange_weak(arriving, Connection::Phase::Leaving));
    // Ends the worker's wait on the socket at once; the socket itself closes when the worker is done.
    ::shutdown(connection.socket, SHUT_RDWR);
    return true;
}

void ConnectionPool::work()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        ++m_idleWorkers;
        m_requests.wait(lock, [this] { return m_stopping || !m_ready.empty(); });
        --m_idleWorkers;
        if (m_stopping) return;
        std::unique_ptr<Connection> connection = std::move(m_ready.front());
        m_ready.pop_front();
        lock.unlock();

        bool keep = m_serve(*connection, m_stopSignal);
        // Requests sent back to back are already here: serve them without a round through the watcher.
        while (keep && connection->readAheadSize() > 0)
            keep = connection->awaitRequest(m_clock.now()) && m_serve(*connection, m_stopSignal);

        lock.lock();
        std::erase(m_busy, connection.get());
        if (keep && connection->phase != Connection::Phase::Leaving) {
            m_arrived.push_back(std::move(connection));
            wakeWatcher();
        } else {
            connection.reset();
        }
    }
}
