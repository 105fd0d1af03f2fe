#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "platform/foundation/Value.h"
#include "platform/http/HttpClient.h"

#include "net/ResponseEnvelope.h"

// The one road from the client to the store's services. Every operation sends one request to a full
// address and calls `callBack` exactly once, on the main thread, with a ResponseEnvelope. The callback
// (and whatever it captured, such as its screen) is kept until it has run. `parameters` is an object,
// an array of objects (cart and order calls) or missing.
// On status -6 the JSON calls run the session-expired handler, with the request's parameters, before the
// callback; the uploads never do.
class RPRequest {
public:
    using CallBack = std::function<void(const ResponseEnvelope &)>;
    using Handle = std::shared_ptr<platform::HttpClient::Handle>;

    RPRequest() = delete;

    // What a reply saying the session expired sets off (the app ends the login, when the refused
    // request's `parameters` carried it); none until set.
    using SessionExpiredHandler = std::function<void(const platform::Value &parameters)>;
    static void setSessionExpiredHandler(SessionExpiredHandler handler);

    // JSON body.
    static void requestPostWithPath(const QString &path, const platform::Value &parameters,
                                    CallBack callBack);
    // Parameters in the query string; only the exact status text "-6" clears the login.
    static void requestGetWithPath(const QString &path, const platform::Value &parameters, CallBack callBack);
    // The JSON post under another name: it stops nothing that other calls started.
    static void stopRequestPostWithPath(const QString &path, const platform::Value &parameters,
                                        CallBack callBack);
    // The JSON post that hands back the started request.
    static Handle POST(const QString &path, const platform::Value &parameters, CallBack callBack);
    // Multipart: the parameters as form fields, then one "image/jpeg" part per image under `name`,
    // with the file names 1.png, 2.png ...
    static void upLoadImgPostWithPath(const QString &path, const platform::Value &parameters,
                                      const QList<QByteArray> &imageArr, const QString &name,
                                      CallBack callBack);
    // Multipart: the parameters as form fields, then one part of `contentType` when there is image
    // data. Keeps the client's default time-out and accepted reply types.
    static void upLoadSingleImgPostWithPath(const QString &path, const platform::Value &parameters,
                                            const std::optional<QByteArray> &imageData,
                                            const QString &formName, const QString &fileName,
                                            CallBack callBack,
                                            const QString &contentType = QStringLiteral("image/png"));

private:
    static platform::HttpRequest jsonRequest(platform::HttpRequest::Method method, const QString &path,
                                             const platform::Value &parameters);
    static platform::HttpRequest multipartRequest(const QString &path, const platform::Value &parameters);
    static Handle send(const platform::HttpRequest &request, ResponseEnvelope::SessionCheck check,
                       CallBack callBack);
};
