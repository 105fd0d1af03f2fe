#pragma once

#include <QByteArray>

#include <chrono>
#include <httplib.h>
#include <string>

#include "server/Connection.h"

// The stream cpp-httplib reads one request from and writes its answer to, with the store's bounds: the
// head must arrive within `time` of the request's first byte and may be at most kMaxHeadBytes; a body
// is read only as far as its announced length, within `time` again; an answer must be taken within
// `time`. A read past a bound fails, and cpp-httplib then gives the request up. Once `stopSignal`
// (a descriptor that turns readable when the store stops) fires, every wait ends at once.
class ConnectionStream : public httplib::Stream {
public:
    static constexpr size_t kMaxHeadBytes = 64 * 1024;

    ConnectionStream(Connection &connection, std::chrono::milliseconds time, int stopSignal);

    // Reads a body of `length` bytes; false when it did not arrive whole and in time.
    bool readBody(size_t length, QByteArray *body);
    // Gives the client a moment to take the answer before the connection closes with input it did not
    // read: closing at once would reset the connection and could lose the answer.
    void drainBeforeClose();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char *ptr, size_t size) override;
    ssize_t write(const char *ptr, size_t size) override;
    void get_remote_ip_and_port(std::string &ip, int &port) const override;
    void get_local_ip_and_port(std::string &ip, int &port) const override;
    socket_t socket() const override;

private:
    using Clock = std::chrono::steady_clock;

    // Waits until the socket is ready for `events` or the deadline passes; false then, or at a stop.
    bool wait(short events, Clock::time_point deadline) const;

    Connection &m_connection;
    std::chrono::milliseconds m_time;
    int m_stopSignal;
    Clock::time_point m_readDeadline;
    mutable Clock::time_point m_writeDeadline{};
    size_t m_readAllowance = kMaxHeadBytes;
};

// The IP address (as text) and port of `socket`'s peer; both stay as they were when the socket has no
// peer, and the address is empty for a peer of another kind.
void peerOf(int socket, std::string &ip, int &port);
