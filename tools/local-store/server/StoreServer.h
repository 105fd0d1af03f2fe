#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

#include "server/Connection.h"
#include "server/ConnectionClock.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

// The HTTP side of the store, on cpp-httplib: reads each request within the store's bounds, lets the
// RequestGate check it and turn it into a StoreRequest, asks `dispatch` and writes the reply.
// Listens on the loopback address only; the store is test equipment, but it faces whatever can reach
// loopback. Requests are served on several threads at once (see ConnectionPool), so `dispatch` must
// take care of the store's state itself.
class StoreServer {
public:
    using Dispatch = std::function<StoreReply(const StoreRequest &)>;

    struct Limits {
        qint64 maxJsonBytes = 1024 * 1024;
        qint64 maxFormBytes = 1024 * 1024;
        // A request's head must arrive within this of its first byte, its body within this again, and
        // the client must take the answer within this.
        std::chrono::milliseconds requestTime{5000};
        // And the head must keep up with this meanwhile.
        HeadPace headPace;
        // A connection that starts no request within this is closed.
        std::chrono::milliseconds idleTime{5000};
        // When the caps are full, the connection whose request began longest ago and is still arriving
        // makes room for a newcomer (see ConnectionPool).
        size_t maxConnections = 256;
        // Of those, from one address.
        size_t maxConnectionsPerAddress = 32;
    };

    // The connections' limits are measured by `clock`.
    StoreServer(Dispatch dispatch, Limits limits,
                std::shared_ptr<const ConnectionClock> clock = std::make_shared<ConnectionClock>());
    // Stops listening, closes every connection and waits for the requests being served.
    ~StoreServer();
    StoreServer(const StoreServer &) = delete;
    StoreServer &operator=(const StoreServer &) = delete;

    // Port 0 takes a free one. Returns the port, 0 when it cannot be had.
    quint16 listenOnLoopback(quint16 port);
    quint16 port() const { return m_port; }
    QString origin() const;

private:
    class Http;

    Dispatch m_dispatch;
    Limits m_limits;
    std::shared_ptr<const ConnectionClock> m_clock;
    quint16 m_port = 0;
    std::unique_ptr<Http> m_http;
};
