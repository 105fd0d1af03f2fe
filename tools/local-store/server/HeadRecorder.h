#pragma once

#include <QByteArray>

#include <httplib.h>

// The stream cpp-httplib reads a request's head through, keeping the head as it was sent: cpp-httplib
// drops a header line it cannot read (one with an empty value, say) and tidies the values it keeps, so
// that the store could read a head otherwise than its sender meant it (a body's length above all).
// The request's gate reads the head from here instead. Everything else goes straight to `stream`.
class HeadRecorder : public httplib::Stream {
public:
    explicit HeadRecorder(httplib::Stream &stream) : m_stream(stream) {}

    // The request line and the header lines as they arrived, up to the empty line that ends them.
    const QByteArray &head() const { return m_head; }

    bool is_readable() const override { return m_stream.is_readable(); }
    bool is_writable() const override { return m_stream.is_writable(); }
    ssize_t read(char *ptr, size_t size) override;
    ssize_t write(const char *ptr, size_t size) override { return m_stream.write(ptr, size); }
    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        m_stream.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        m_stream.get_local_ip_and_port(ip, port);
    }
    socket_t socket() const override { return m_stream.socket(); }

private:
    httplib::Stream &m_stream;
    QByteArray m_head;
    bool m_headEnded = false;
};
