/*
 * Provides the stream cpp-httplib reads one request from and answers through, on a pooled
 * connection. Reads first use what an earlier read left in the connection's readAhead, and only
 * then wait on the socket and the stop descriptor until readDeadline. readDeadline follows the
 * head's pace until endHead, then the body deadline that readBody sets. Small reads pull a whole
 * chunk into readAhead, so a head parsed byte by byte costs one recv per chunk. Whatever is left
 * over stays on the Connection for its next request. m_readAllowance caps reads at kMaxHeadBytes
 * for the head and at the announced length for the body.
 */
#include "server/ConnectionStream.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// One read-ahead's size, and the size from which a read skips read-ahead.
constexpr size_t kChunk = 16 * 1024;
// What a client may still send, and for how long, after an answer that left its input unread.
constexpr size_t kDrainBytes = 1024 * 1024;
constexpr std::chrono::milliseconds kMaxDrainTime{1000};

// Another address family leaves `port` untouched and `ip` empty, since `text` starts zeroed.
void addressOf(const sockaddr_storage &address, std::string &ip, int &port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto &v4 = reinterpret_cast<const sockaddr_in &>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto &v6 = reinterpret_cast<const sockaddr_in6 &>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// Retries reads that a signal interrupted; 0 means the peer closed, below 0 an error.
ssize_t receive(int socket, char *buffer, size_t size)
{
    ssize_t got = 0;
    do {
        got = ::recv(socket, buffer, size, 0);
    } while (got < 0 && errno == EINTR);
    return got;
}

}  // namespace

// m_start is the start the pool recorded for the request, so head bounds count from its first
// byte, not from when this stream was built.
ConnectionStream::ConnectionStream(Connection &connection, std::chrono::milliseconds time,
                                   const HeadPace &pace, const ConnectionClock &clock, int stopSignal)
    : m_connection(connection),
      m_time(time),
      m_pace(pace),
      m_clock(clock),
      m_stopSignal(stopSignal),
      m_start(connection.since)
{
}

// Loops because sleepMs may cap each poll (a test clock). A stop wins over a ready socket. A
// deadline already past polls for 0 ms, so data already there still counts.
bool ConnectionStream::wait(short events, Time deadline) const
{
    for (;;) {
        pollfd watched[2] = {{m_connection.socket, events, 0}, {m_stopSignal, POLLIN, 0}};
        const int ready = ::poll(watched, 2, m_clock.sleepMs(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || watched[1].revents != 0) return false;
        // A hang-up or an error counts as ready: the read or write that follows reports it.
        if (watched[0].revents != 0) return true;
        if (m_clock.now() >= deadline) return false;
    }
}

// With grace 1 s, 1024 B/s and 2048 head bytes in, the pace gives start+3 s; more bytes push it
// later, up to start+m_time.
ConnectionStream::Time ConnectionStream::readDeadline() const
{
    if (!m_inHead) return m_bodyDeadline;
    return std::min(m_start + m_time, m_pace.dueBy(m_start, m_connection.headBytes));
}

bool ConnectionStream::endHead()
{
    m_inHead = false;
    return m_connection.endHead();
}

bool ConnectionStream::is_readable() const
{
    // Buffered bytes are readable at once, without polling.
    return m_connection.readAheadSize() > 0 || wait(POLLIN, readDeadline());
}

bool ConnectionStream::is_writable() const
{
    // Fixed at the first write, so the whole answer must be taken within m_time of it; Time{}
    // marks it unset.
    if (m_writeDeadline == Time{}) m_writeDeadline = m_clock.now() + m_time;
    return wait(POLLOUT, m_writeDeadline);
}

ssize_t ConnectionStream::read(char *ptr, size_t size)
{
    // Returning -1 at zero makes a head over kMaxHeadBytes fail. It also keeps a body read from
    // taking the next request's bytes out of readAhead.
    size = std::min(size, m_readAllowance);
    if (size == 0) return -1;
    const ssize_t got = m_connection.readAheadSize() > 0 ? fromAhead(ptr, size) : fromSocket(ptr, size);
    if (got > 0) m_readAllowance -= size_t(got);
    return got;
}

ssize_t ConnectionStream::fromSocket(char *ptr, size_t size)
{
    if (!wait(POLLIN, readDeadline())) return -1;
    // A large read (a body) goes straight to its place; small ones (the head, a byte at a time) are
    // served from one read ahead.
    if (size >= kChunk) return receive(m_connection.socket, ptr, size);
    std::string &ahead = m_connection.readAhead;
    ahead.resize(kChunk);
    const ssize_t got = receive(m_connection.socket, ahead.data(), kChunk);
    ahead.resize(size_t(std::max<ssize_t>(got, 0)));
    // Only reached when readAhead is used up, so nothing unread is lost by replacing it.
    m_connection.readAheadAt = 0;
    if (got <= 0) return got;
    // Counted as it arrives, not as it is parsed, so that the pool judges the head by what was sent.
    if (m_inHead) m_connection.headBytes += size_t(got);
    return fromAhead(ptr, size);
}

ssize_t ConnectionStream::fromAhead(char *ptr, size_t size)
{
    const size_t taken = std::min(size, m_connection.readAheadSize());
    std::memcpy(ptr, m_connection.readAhead.data() + m_connection.readAheadAt, taken);
    m_connection.readAheadAt += taken;
    return ssize_t(taken);
}

bool ConnectionStream::readBody(size_t length, QByteArray *body)
{
    // Replaces what is left of the head's allowance.
    m_readAllowance = length;
    m_bodyDeadline = m_clock.now() + m_time;
    // A length of 0 skips the loop and goes straight to endBody.
    body->resize(qsizetype(length));
    for (size_t got = 0; got < length;) {
        const ssize_t n = read(body->data() + got, length - got);
        // 0 is the peer closing early; -1 is a deadline, a stop or a spent allowance.
        if (n <= 0) return false;
        got += size_t(n);
    }
    return m_connection.endBody();
}

ssize_t ConnectionStream::write(const char *ptr, size_t size)
{
    if (!is_writable()) return -1;
    ssize_t sent = 0;
    do {
        sent = ::send(m_connection.socket, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    } while (sent < 0 && errno == EINTR);
    // A full send buffer reports 0 bytes sent, not an error; MSG_NOSIGNAL turns a closed peer into
    // an error instead of SIGPIPE.
    if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return 0;
    return sent;
}

void ConnectionStream::drainBeforeClose()
{
    ::shutdown(m_connection.socket, SHUT_WR);
    const Time deadline = m_clock.now() + std::min(m_time, kMaxDrainTime);
    char buffer[kChunk];
    // Stops after kDrainBytes, at the client's close, or when nothing arrives by the deadline or a
    // stop.
    for (size_t left = kDrainBytes; left > 0 && wait(POLLIN, deadline);) {
        const ssize_t got = receive(m_connection.socket, buffer, sizeof buffer);
        if (got <= 0) return;
        // The min keeps `left` from wrapping when the last read exceeds it.
        left -= std::min(left, size_t(got));
    }
}

void ConnectionStream::get_remote_ip_and_port(std::string &ip, int &port) const
{
    peerOf(m_connection.socket, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(m_connection.socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        addressOf(address, ip, port);
}

socket_t ConnectionStream::socket() const { return m_connection.socket; }

void peerOf(int socket, std::string &ip, int &port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        addressOf(address, ip, port);
}
