#pragma once

#include <chrono>
#include <string>

// One connection of a client to the store: its socket and what was read from it ahead of the request
// being served (the next request of a client that sends them back to back).
struct Connection {
    explicit Connection(int socket) : socket(socket) {}
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    size_t readAheadSize() const { return readAhead.size() - readAheadAt; }

    int socket;
    std::string address;  // the client's, as the peer of the socket
    std::string readAhead;
    size_t readAheadAt = 0;  // where what is still unread of readAhead starts
    std::chrono::steady_clock::time_point idleSince;
    int requestsServed = 0;
};
