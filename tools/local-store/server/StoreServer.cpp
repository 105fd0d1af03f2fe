#include "server/StoreServer.h"

#include <atomic>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <sys/socket.h>
#include <thread>

#include "server/ConnectionPool.h"
#include "server/ConnectionStream.h"
#include "server/HeadRecorder.h"
#include "server/RequestGate.h"

namespace {

// A connection carries at most this many requests; the client then opens another.
constexpr size_t kRequestsPerConnection = 1000;
// Connections the system keeps waiting for the store to accept them; cpp-httplib asks for five.
constexpr int kAcceptBacklog = 512;

// The request being served on this thread, for the handlers cpp-httplib calls.
struct Served {
    ConnectionStream &stream;
    const HeadRecorder &head;
    bool bodyRead = false;  // the connection is at the next request's first byte
};
thread_local Served *served = nullptr;

void put(httplib::Response &response, const StoreReply &reply)
{
    response.status = reply.httpStatus;
    response.set_content(reply.body.constData(), size_t(reply.body.size()), reply.contentType.constData());
}

// The request's head for the gate: its header lines as they were sent, not as cpp-httplib kept them.
RequestGate::Head headOf(const httplib::Request &request)
{
    return {QByteArray::fromStdString(request.method), QByteArray::fromStdString(request.target),
            RequestGate::headersOf(served->head.head()), QString::fromStdString(request.remote_addr)};
}

}  // namespace

// cpp-httplib's server with the store's own way of serving connections: cpp-httplib accepts them and
// reads and writes each request; the ConnectionPool decides when a connection is served, and the
// handler below reads the body itself, only after the gate has admitted the head.
class StoreServer::Http : public httplib::Server {
public:
    Http(const Dispatch &dispatch, const Limits &limits, const ConnectionClock &clock)
        : m_dispatch(dispatch),
          m_limits(limits),
          m_clock(clock),
          m_pool([this](Connection &connection, int stopSignal) { return serve(connection, stopSignal); },
                 {limits.idleTime, limits.maxConnections, limits.maxConnectionsPerAddress}, clock)
    {
        // Accepting hands the socket to the pool at once (process_and_close_socket below).
        new_task_queue = [] { return new InPlace; };
        set_socket_options([](socket_t socket) {
            // Not SO_REUSEPORT, which cpp-httplib sets: a second store must not share the port.
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_keep_alive_max_count(kRequestsPerConnection);
        set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits.idleTime).count());
        set_expect_100_continue_handler([this](const httplib::Request &request, httplib::Response &response) {
            return admitsBody(request, response) ? 100 : response.status;
        });
        set_pre_routing_handler([this](const httplib::Request &request, httplib::Response &response) {
            answer(request, response);
            return HandlerResponse::Handled;
        });
        // What cpp-httplib refuses itself (a head it cannot read) is answered in JSON like the rest.
        set_error_handler(HandlerWithResponse([](const httplib::Request &, httplib::Response &response) {
            if (!response.body.empty()) return HandlerResponse::Unhandled;
            put(response,
                StoreReply::refusal(response.status, QStringLiteral("请求无法读取"), response.status));
            return HandlerResponse::Handled;
        }));
    }

    ~Http() override
    {
        stop();
        if (m_listener.joinable()) m_listener.join();
    }

    // Binds 127.0.0.1:port (0: any free one); the port, or 0.
    quint16 bind(quint16 port)
    {
        const int bound =
            port == 0 ? bind_to_any_port("127.0.0.1") : (bind_to_port("127.0.0.1", port) ? int(port) : -1);
        if (bound <= 0) return 0;
        ::listen(svr_sock_, kAcceptBacklog);
        m_gate.emplace(quint16(bound), RequestGate::Limits{m_limits.maxJsonBytes, m_limits.maxFormBytes});
        m_listener = std::thread([this] {
            listen_after_bind();
            m_listenerDone = true;
        });
        // stop() acts only on a running server.
        while (!is_running() && !m_listenerDone) std::this_thread::yield();
        return quint16(bound);
    }

protected:
    bool process_and_close_socket(socket_t socket) override
    {
        // An answer goes out in two writes (head, body): without this the second waits for the
        // client's delayed acknowledgement of the first.
        const int yes = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        m_pool.adopt(socket);
        return true;
    }

private:
    class InPlace : public httplib::TaskQueue {
    public:
        void enqueue(std::function<void()> task) override { task(); }
        void shutdown() override {}
    };

    // One request of the connection; true when it may carry another.
    bool serve(Connection &connection, int stopSignal)
    {
        ConnectionStream stream(connection, m_limits.requestTime, m_limits.headPace, m_clock, stopSignal);
        HeadRecorder recorded(stream);
        Served request{stream, recorded};
        served = &request;
        const bool last = ++connection.requestsServed >= int(kRequestsPerConnection);
        bool clientCloses = false;
        const bool answered = process_request(recorded, last, clientCloses, [](httplib::Request &head) {
            // Answers go out as they are: loopback gains nothing from compressing them.
            head.headers.erase("Accept-Encoding");
        });
        served = nullptr;
        const bool keep = answered && request.bodyRead && !clientCloses && !last;
        // An answer given before the body was read leaves that body on its way.
        if (answered && !request.bodyRead) stream.drainBeforeClose();
        return keep;
    }

    bool admitsBody(const httplib::Request &request, httplib::Response &response) const
    {
        StoreReply refusal;
        if (admit(headOf(request), &refusal)) return true;
        put(response, refusal);
        return false;
    }

    // The gate's word on a head read whole, unless the pool made the connection leave meanwhile (no
    // one hears the answer then).
    std::optional<qint64> admit(const RequestGate::Head &head, StoreReply *refusal) const
    {
        if (served->stream.endHead()) return m_gate->admit(head, refusal);
        *refusal = StoreReply::refusal(503, QStringLiteral("连接已让给其他请求"), 503);
        return std::nullopt;
    }

    void answer(const httplib::Request &request, httplib::Response &response)
    {
        const RequestGate::Head head = headOf(request);
        StoreReply refusal;
        const std::optional<qint64> length = admit(head, &refusal);
        QByteArray body;
        if (!length) {
            put(response, refusal);
        } else if (!served->stream.readBody(size_t(*length), &body)) {
            put(response, StoreReply::refusal(408, QStringLiteral("请求内容未在限时内送达"), 408));
        } else {
            served->bodyRead = true;
            const std::optional<StoreRequest> call = m_gate->read(head, body, &refusal);
            put(response, call ? m_dispatch(*call) : refusal);
        }
        if (!served->bodyRead) response.set_header("Connection", "close");
    }

    const Dispatch &m_dispatch;
    const Limits &m_limits;
    const ConnectionClock &m_clock;
    std::optional<RequestGate> m_gate;  // set once the port is known, before any request
    ConnectionPool m_pool;              // after the gate, so that it ends (and its workers) first
    std::thread m_listener;
    std::atomic<bool> m_listenerDone = false;
};

StoreServer::StoreServer(Dispatch dispatch, Limits limits, std::shared_ptr<const ConnectionClock> clock)
    : m_dispatch(std::move(dispatch)), m_limits(limits), m_clock(std::move(clock))
{
}

StoreServer::~StoreServer() = default;

quint16 StoreServer::listenOnLoopback(quint16 port)
{
    m_http = std::make_unique<Http>(m_dispatch, m_limits, *m_clock);
    m_port = m_http->bind(port);
    if (m_port == 0) m_http.reset();
    return m_port;
}

QString StoreServer::origin() const { return RequestGate::originOf(m_port); }
