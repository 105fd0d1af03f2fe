#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/Connection.h"

// The store's open connections and the threads that serve them. A connection waiting for its next
// request holds no thread: one watcher waits on all of them and hands a connection to a worker when its
// request begins, so clients that keep connections open, or open them and stay silent, cost no worker.
// A connection silent for `idleTime` is closed. At most `maxConnections` are open, and at most
// `maxPerAddress` from one address, so that one client cannot take the room of all the others. A new
// one over a cap makes room by closing, among the connections still waiting for a request or whose
// request is still arriving (that address's for its own cap), the one whose request began longest ago:
// a client sends its head and body at once, so a request still arriving is one that falls behind, by as
// long as it has been arriving, however much of it came meanwhile. A newcomer that sends its request at
// once thus takes the place of one that trickles its head or body in or never ends it, and goes itself
// only when every other one is younger or has its request whole. Workers are started as requests need
// them, up to that many, so that a request never waits for one while others wait on slow work.
class ConnectionPool {
public:
    // Serves one request of the connection; true when the connection may carry another.
    using Serve = std::function<bool(Connection &, int stopSignal)>;

    struct Limits {
        std::chrono::milliseconds idleTime;
        size_t maxConnections;
        size_t maxPerAddress;
    };

    ConnectionPool(Serve serve, Limits limits, const ConnectionClock &clock);
    // Closes every connection and waits for the requests being served.
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool &) = delete;
    ConnectionPool &operator=(const ConnectionPool &) = delete;

    // Takes a socket just accepted.
    void adopt(int socket);

private:
    void watch();
    void work();
    // Under m_mutex: queues a connection whose request began at `now` for a worker.
    void serveSoon(std::unique_ptr<Connection> connection, ConnectionClock::Time now);
    void wakeWatcher() const;
    // Under m_mutex: closes connections over the caps, those whose request began longest ago first.
    void keepWithinCaps();
    // Under m_mutex: makes a connection being served leave, unless its request is whole; true when it
    // leaves.
    bool makeLeave(Connection &connection);

    Serve m_serve;
    Limits m_limits;
    const ConnectionClock &m_clock;
    int m_wake;        // written to wake the watcher
    int m_stopSignal;  // readable once the pool stops

    std::mutex m_mutex;
    std::condition_variable m_requests;
    bool m_stopping = false;
    std::vector<std::unique_ptr<Connection>> m_arrived;  // new or back from a worker, for the watcher
    std::deque<std::unique_ptr<Connection>> m_ready;     // a request has begun
    std::vector<Connection *> m_busy;                    // ready or being served
    size_t m_idleWorkers = 0;
    std::vector<std::thread> m_workers;

    std::vector<std::unique_ptr<Connection>> m_waiting;  // the watcher's own: oldest first
    std::thread m_watcher;
};
