#pragma once

#include "platform/foundation/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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

    Method method = Method::Post;
    QUrl url;
    // An object or an array of objects; missing for none. GET puts an object's keys in the query
    // string; a JSON POST sends it as the body; a multipart POST sends its keys as form fields.
    Value parameters;
    Body body = Body::Json;
    std::vector<HttpFilePart> files;  // multipart only
    double timeoutSeconds = 60.0;  // armed on the Clock
    QStringList acceptedContentTypes{"application/json", "text/json", "text/javascript"};
};

struct HttpResult {
    enum class Error { None, Offline, TimedOut, HttpStatus, UnacceptableContentType, NotJson, TooLarge, Network };

    Error error = Error::None;
    int httpStatus = 0;
    QString message;  // for logs only; may be shown nowhere
    Value json;  // the parsed body when error is None (any JSON value, not only an object)

    bool ok() const { return error == Error::None; }
};

// Sends one request and calls back exactly once, on the main thread, with the parsed JSON reply or
// the reason there is none. Replies over maxReplyBytes() are refused rather than buffered.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResult &)>;

    class Handle {
    public:
        virtual ~Handle() = default;
        virtual void cancel() = 0;  // completes with Error::Network
    };

    static qint64 maxReplyBytes() { return 8 * 1024 * 1024; }

    std::shared_ptr<Handle> send(const HttpRequest &request, Completion completion);
};

// Whether the device is connected at all. Requests made while offline fail at once with
// Error::Offline without touching the network. Tests (and the desktop) can force it.
namespace reachability {
bool isOnline();
void setForcedOffline(bool offline);
}  // namespace reachability

}  // namespace platform
