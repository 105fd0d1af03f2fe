#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "server/ConnectionClock.h"

// How fast a request's head must arrive: within `grace` of its start, and a second more for each
// `bytesPerSecond` of it that has arrived. A client sends its head at once, far ahead of that; one
// that trickles it in keeps its place no longer than it keeps up.
struct HeadPace {
    std::chrono::milliseconds grace{1000};
    size_t bytesPerSecond = 1024;

    // When a head that started at `since`, with `bytes` of it arrived, falls behind.
    ConnectionClock::Time dueBy(ConnectionClock::Time since, size_t bytes) const
    {
        return since + grace +
               std::chrono::duration_cast<ConnectionClock::Time::duration>(
                   std::chrono::duration<double>(double(bytes) / double(bytesPerSecond)));
    }
};

// One connection of a client to the store: its socket and what was read from it ahead of the request
// being served (the next request of a client that sends them back to back).
struct Connection {
    // Where the connection's request is. The pool may make a connection leave only while its request is
    // still arriving (Head, Body): once it is whole, the request is the connection's to finish.
    enum class Phase { Head, Body, Whole, Leaving };

    explicit Connection(int socket) : socket(socket) {}
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    size_t readAheadSize() const { return readAhead.size() - readAheadAt; }

    // Starts waiting for the next request's head at `now`; false when the pool made it leave.
    bool awaitRequest(ConnectionClock::Time now);
    // The request's head is whole, its body is next; false when the pool made the connection leave
    // before.
    bool endHead();
    // The request's body is whole too; false when the pool made the connection leave before.
    bool endBody();

    int socket;
    std::string address;  // the client's, as the peer of the socket
    std::string readAhead;
    size_t readAheadAt = 0;  // where what is still unread of readAhead starts
    int requestsServed = 0;
    // Written by the threads of the pool and the one serving the connection, read by the pool's when it
    // has to make room.
    std::atomic<Phase> phase = Phase::Head;
    // When the connection began to wait for the request, and, once its first byte came, when the
    // request began: a client sends its request whole at once, so the longer ago this is while the
    // request is still arriving, the further the connection is behind.
    std::atomic<ConnectionClock::Time> since{};
    std::atomic<size_t> headBytes = 0;  // received since the request's head began
};
