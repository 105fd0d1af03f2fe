#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/Value.h"

namespace platform {

struct HttpFilePart {
    QString formName;
    QString fileName;
    QString contentType;
    QByteArray data;
};

struct HttpRequest {
    enum class Method { Get, Post };
    enum class Body { Json, Multipart };

    static QStringList defaultAcceptedContentTypes()
    {
        return {"application/json", "text/json", "text/javascript"};
    }
    static constexpr double defaultTimeoutSeconds = 60.0;

    Method method = Method::Post;
    QUrl url;
    // An object or an array of objects; missing for none. GET puts an object's keys in the query
    // string; a JSON POST sends it as the body; a multipart POST sends its keys as form fields.
    // Values travel as their "%@" text wherever the wire carries text.
    Value parameters;
    Body body = Body::Json;
    std::vector<HttpFilePart> files;                // multipart only, after the form fields
    double timeoutSeconds = defaultTimeoutSeconds;  // armed on the Clock
    // Compared with the reply's Content-Type without its parameters (such as charset).
    QStringList acceptedContentTypes = defaultAcceptedContentTypes();
};

struct HttpResult {
    enum class Error {
        None,
        Offline,
        TimedOut,
        HttpStatus,
        UnacceptableContentType,
        NotJson,
        TooLarge,
        Network
    };

    Error error = Error::None;
    int httpStatus = 0;
    QString message;  // for logs only; may be shown nowhere
    Value json;       // the parsed body when error is None (any JSON value, not only an object)

    bool ok() const { return error == Error::None; }
};

// Sends one request and calls back exactly once, on the main thread, with the parsed JSON reply or
// the reason there is none. Replies over maxReplyBytes() are refused rather than buffered. A redirect
// is followed only within the request's origin (scheme, host and port); one to another origin fails
// with Error::Network and a warning, so the body and headers never reach a host they were not meant for.
// send() is called on the main thread; the completion always runs in a later turn of the event loop,
// never from inside send() or cancel(), so a caller never sees its completion before send() returns.
// The completion (and whatever it captured) is kept until it has run, then released.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResult &)>;

    class Handle {
    public:
        virtual ~Handle() = default;
        // Completes with Error::Network unless the request has already completed. Dropping the
        // handle does not cancel.
        virtual void cancel() = 0;
    };

    static qint64 maxReplyBytes() { return 8 * 1024 * 1024; }

    std::shared_ptr<Handle> send(const HttpRequest &request, Completion completion);

    // Requests sent whose completion has not run yet (it counts until the completion has returned),
    // so a caller can tell when every reply has been handled.
    static int requestsInFlight();

    // What a complete reply amounts to, judged by its status, its Content-Type header and its body.
    // Pure, so that odd replies can be checked and fuzzed without a network.
    static HttpResult readReply(int httpStatus, const QByteArray &contentType, const QByteArray &body,
                                const QStringList &acceptedContentTypes);
};

// Whether the device is connected at all. Requests made while offline fail at once with
// Error::Offline without touching the network, and a request that fails while the device has gone
// offline reports Offline too. Detection uses the system's network information where a backend
// loads; without one the device counts as online. Tests (and the desktop) can force offline.
namespace reachability {
bool isOnline();
// true: offline whatever the system says; false: back to detection.
void setForcedOffline(bool offline);
}  // namespace reachability

}  // namespace platform
