#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// What the store sends back: an HTTP status, a content type and a body. Service answers are JSON
// objects whose `status` 0 means success; a refusal carries another status and `errorInfo`.
struct StoreReply {
    int httpStatus = 200;
    QByteArray contentType;
    QByteArray body;

    // `fields` with `status` 0 added.
    static StoreReply success(QJsonObject fields = {});
    // {"status": status, "errorInfo": errorInfo}; httpStatus is 200 for a refusal of the service
    // itself and the HTTP error for a call the store cannot take at all (unknown path, bad body).
    static StoreReply refusal(int status, const QString &errorInfo, int httpStatus = 200);
    // The HTTP 404 refusal of a path the store has no call for.
    static StoreReply unknownPath(const QString &path);
    // The HTTP 404 refusal of a file (a picture, a page) the store does not have at `path`.
    static StoreReply missingFile(const QString &path);
    static StoreReply content(QByteArray contentType, QByteArray body);
};
