/*
 * Builds every request the client sends and routes its reply through ResponseEnvelope. The JSON
 * calls share jsonRequest's time-out and accepted type, the uploads start from multipartRequest,
 * and all of them end in send. send turns the finished transfer into an envelope and runs the
 * session-expired handler when that call's check says so. Only then does it hand the envelope to
 * the callback. The handler is one process-wide value, replaced by each call to
 * setSessionExpiredHandler.
 */
#include "net/RPRequest.h"

using platform::HttpRequest;
using platform::Value;
using SessionCheck = ResponseEnvelope::SessionCheck;

namespace {

// JSON calls wait 15 seconds; upLoadImgPostWithPath waits 10, and the single-image upload keeps
// the client's default.
constexpr double kJsonTimeoutSeconds = 15.0;
constexpr double kImagesTimeoutSeconds = 10.0;

// Made once: every JSON call carries it.
const QStringList &jsonOnly()
{
    static const QStringList types{QStringLiteral("application/json")};
    return types;
}

// A function-local static, so the handler exists on first use; it stays empty until
// setSessionExpiredHandler runs.
RPRequest::SessionExpiredHandler &sessionExpiredHandler()
{
    static RPRequest::SessionExpiredHandler handler;
    return handler;
}

}  // namespace

void RPRequest::setSessionExpiredHandler(SessionExpiredHandler handler)
{
    sessionExpiredHandler() = std::move(handler);
}

void RPRequest::requestPostWithPath(const QString &path, const Value &parameters, CallBack callBack)
{
    POST(path, parameters, std::move(callBack));
}

void RPRequest::requestGetWithPath(const QString &path, const Value &parameters, CallBack callBack)
{
    // GET compares the status text exactly, so "-06" does not end the session here, while it does
    // for the POST calls.
    send(jsonRequest(HttpRequest::Method::Get, path, parameters), SessionCheck::ExactText,
         std::move(callBack));
}

void RPRequest::stopRequestPostWithPath(const QString &path, const Value &parameters, CallBack callBack)
{
    // Identical to requestPostWithPath; it cancels nothing.
    POST(path, parameters, std::move(callBack));
}

RPRequest::Handle RPRequest::POST(const QString &path, const Value &parameters, CallBack callBack)
{
    // The POST calls match the status's integer value, so both "-6" and "-06" count as an expired
    // session.
    return send(jsonRequest(HttpRequest::Method::Post, path, parameters), SessionCheck::IntegerValue,
                std::move(callBack));
}

void RPRequest::upLoadImgPostWithPath(const QString &path, const Value &parameters,
                                      const QList<QByteArray> &imageArr, const QString &name,
                                      CallBack callBack)
{
    HttpRequest request = multipartRequest(path, parameters);
    request.timeoutSeconds = kImagesTimeoutSeconds;
    request.acceptedContentTypes = jsonOnly();
    // File names count from 1, so three images give 1.png, 2.png and 3.png, each sent as
    // image/jpeg.
    for (qsizetype i = 0; i < imageArr.size(); ++i) {
        request.files.push_back(
            {name, QStringLiteral("%1.png").arg(i + 1), QStringLiteral("image/jpeg"), imageArr[i]});
    }
    // None, because uploads never run the session-expired handler, whatever the status.
    send(request, SessionCheck::None, std::move(callBack));
}

void RPRequest::upLoadSingleImgPostWithPath(const QString &path, const Value &parameters,
                                            const std::optional<QByteArray> &imageData,
                                            const QString &formName, const QString &fileName,
                                            CallBack callBack, const QString &contentType)
{
    HttpRequest request = multipartRequest(path, parameters);
    // Without image data the request still goes out, carrying only the form fields.
    if (imageData) {
        request.files.push_back({formName, fileName, contentType, *imageData});
    }
    send(request, SessionCheck::None, std::move(callBack));
}

HttpRequest RPRequest::jsonRequest(HttpRequest::Method method, const QString &path, const Value &parameters)
{
    HttpRequest request;
    request.method = method;
    request.url = QUrl(path);
    request.parameters = parameters;
    request.timeoutSeconds = kJsonTimeoutSeconds;
    request.acceptedContentTypes = jsonOnly();
    return request;
}

// Leaves the method, time-out and accepted types at HttpRequest's defaults. upLoadImgPostWithPath
// sets the latter two itself.
HttpRequest RPRequest::multipartRequest(const QString &path, const Value &parameters)
{
    HttpRequest request;
    request.url = QUrl(path);
    request.parameters = parameters;
    request.body = HttpRequest::Body::Multipart;
    return request;
}

RPRequest::Handle RPRequest::send(const HttpRequest &request, SessionCheck check, CallBack callBack)
{
    // The parameters are captured by value, so the handler sees those of the request that was
    // refused.
    return platform::HttpClient().send(
        request, [check, parameters = request.parameters,
                  callBack = std::move(callBack)](const platform::HttpResult &result) {
            const ResponseEnvelope::Outcome outcome = ResponseEnvelope::fromResult(result, check);
            // The handler runs before the callback, so the callback sees the handler's effects
            // already applied.
            if (outcome.sessionExpired && sessionExpiredHandler()) {
                sessionExpiredHandler()(parameters);
            }
            // An empty callback is skipped, but the handler above has still run.
            if (callBack) {
                callBack(outcome.envelope);
            }
        });
}
