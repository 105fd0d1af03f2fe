#pragma once

#include <QByteArray>

#include <chrono>
#include <httplib.h>
#include <string>

#include "server/Connection.h"

// The stream cpp-httplib reads one request from and writes its answer to, with the store's bounds: the
// head must arrive within `time` of the request's first byte (as the pool saw it come, see
// Connection::since), keep up with `pace` meanwhile and be at most kMaxHeadBytes; a body is read only
// as far as its announced length, within `time` again; an answer must be taken within `time`. A read
// past a bound fails, and cpp-httplib then gives the request up. Once `stopSignal` (a descriptor that
// turns readable when the store stops) fires, every wait ends at once. Time is the connections'
// `clock`.
class ConnectionStream : public httplib::Stream {
public:
    static constexpr size_t kMaxHeadBytes = 64 * 1024;

    ConnectionStream(Connection &connection, std::chrono::milliseconds time, const HeadPace &pace,
                     const ConnectionClock &clock, int stopSignal);

    // The head has been read whole (see Connection::endHead); false when the connection must leave.
    bool endHead();
    // Reads a body of `length` bytes once the head has ended; false when it did not arrive whole and in
    // time, or the connection must leave (see Connection::endBody).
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
    using Time = ConnectionClock::Time;

    // Waits until the socket is ready for `events` or the deadline passes; false then, or at a stop.
    // What has arrived is ready even past the deadline.
    bool wait(short events, Time deadline) const;
    // The time the next bytes to read must arrive by: for the head, its whole time or its pace,
    // whichever ends first.
    Time readDeadline() const;
    ssize_t fromSocket(char *ptr, size_t size);
    ssize_t fromAhead(char *ptr, size_t size);

    Connection &m_connection;
    std::chrono::milliseconds m_time;
    HeadPace m_pace;
    const ConnectionClock &m_clock;
    int m_stopSignal;
    Time m_start;
    bool m_inHead = true;
    Time m_bodyDeadline{};
    mutable Time m_writeDeadline{};
    size_t m_readAllowance = kMaxHeadBytes;
};

// The IP address (as text) and port of `socket`'s peer; both stay as they were when the socket has no
// peer, and the address is empty for a peer of another kind.
void peerOf(int socket, std::string &ip, int &port);
