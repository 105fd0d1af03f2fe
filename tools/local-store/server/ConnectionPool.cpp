#include "server/ConnectionPool.h"

#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "server/ConnectionStream.h"

namespace {

using Clock = std::chrono::steady_clock;

void signal(int eventDescriptor)
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(eventDescriptor, &one, sizeof one);
}

}  // namespace

ConnectionPool::ConnectionPool(Serve serve, std::chrono::milliseconds idleTime, size_t maxConnections,
                               size_t maxPerAddress)
    : m_serve(std::move(serve)),
      m_idleTime(idleTime),
      m_maxConnections(maxConnections),
      m_maxPerAddress(maxPerAddress),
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

void ConnectionPool::serveSoon(std::unique_ptr<Connection> connection)
{
    ++m_busyFrom[connection->address];
    m_ready.push_back(std::move(connection));
    ++m_busy;
    if (m_ready.size() > m_idleWorkers && m_workers.size() < m_maxConnections)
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
                connection->idleSince = Clock::now();
                m_waiting.push_back(std::move(connection));
            }
            m_arrived.clear();
            keepWithinCaps();
        }

        watched.assign({{m_wake, POLLIN, 0}, {m_stopSignal, POLLIN, 0}});
        for (const auto &connection : m_waiting) watched.push_back({connection->socket, POLLIN, 0});
        int timeout = -1;
        if (!m_waiting.empty()) {
            const auto due = m_waiting.front()->idleSince + m_idleTime - Clock::now();
            timeout = int(std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(due).count()));
        }
        if (::poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) return;
        if (watched[0].revents != 0) {
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t read = ::read(m_wake, &count, sizeof count);
        }

        const Clock::time_point now = Clock::now();
        std::vector<std::unique_ptr<Connection>> stillWaiting;
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (size_t i = 0; i < m_waiting.size(); ++i) {
            std::unique_ptr<Connection> &connection = m_waiting[i];
            const short events = watched[i + 2].revents;
            if (events & POLLIN)
                serveSoon(std::move(connection));
            else if (events == 0 && now - connection->idleSince < m_idleTime)
                stillWaiting.push_back(std::move(connection));
            // Else it hung up, failed or stayed silent too long, and closes here.
        }
        m_waiting = std::move(stillWaiting);
    }
}

void ConnectionPool::keepWithinCaps()
{
    // m_waiting is oldest first, so the longest silent go first.
    std::unordered_map<std::string, size_t> waitingFrom;
    for (const auto &connection : m_waiting) ++waitingFrom[connection->address];
    std::erase_if(m_waiting, [&](const std::unique_ptr<Connection> &connection) {
        size_t &waiting = waitingFrom[connection->address];
        const auto busy = m_busyFrom.find(connection->address);
        if (waiting + (busy == m_busyFrom.end() ? 0 : busy->second) <= m_maxPerAddress) return false;
        --waiting;
        return true;
    });
    const size_t over = m_waiting.size() + m_busy > m_maxConnections
                            ? std::min(m_waiting.size(), m_waiting.size() + m_busy - m_maxConnections)
                            : 0;
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + ptrdiff_t(over));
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
        while (keep && connection->readAheadSize() > 0) keep = m_serve(*connection, m_stopSignal);
        const std::string address = connection->address;
        if (!keep) connection.reset();

        lock.lock();
        --m_busy;
        if (--m_busyFrom[address] == 0) m_busyFrom.erase(address);
        if (keep) {
            m_arrived.push_back(std::move(connection));
            wakeWatcher();
        }
    }
}
