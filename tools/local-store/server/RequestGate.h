#pragma once

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

// What the store checks of a request before a route sees it, in two steps: its head before the body is
// read (so a body too large or of the wrong kind is refused unread), then the body as the routes read
// it. A request must name this store's own loopback host and port, and a page of another origin gets
// nothing, so that a web page in a browser cannot drive the store, whether by a cross-site form or by
// a host name rebound to 127.0.0.1. A body must say how long it is, in one way only (digits, between
// spaces or tabs); JSON is read only when declared as application/json, and uploads come as
// multipart/form-data.
class RequestGate {
public:
    using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

    struct Head {
        QByteArray method;
        QByteArray target;  // the path and query as sent
        Headers headers;    // in the order sent; names in any case
        QString caller;     // the address the request came from
    };

    struct Limits {
        qint64 maxJsonBytes = 0;  // a JSON (or any other) body
        qint64 maxFormBytes = 0;  // a multipart upload
    };

    RequestGate(quint16 port, Limits limits);

    // The length of the body to read, or none with *refusal when the request is refused from its head.
    std::optional<qint64> admit(const Head &head, StoreReply *refusal) const;
    // The request as the routes see it, or none with *refusal when its target or body cannot be read.
    std::optional<StoreRequest> read(const Head &head, const QByteArray &body, StoreReply *refusal) const;

    // "http://127.0.0.1:<port>": where the store's pictures and pages are found.
    static QString originOf(quint16 port);
    // The header lines of a head as it was sent (its request line, then the header lines, each ending
    // in CR LF or LF), every one of them: empty values too, each value without the spaces and tabs
    // around it and nothing else changed.
    static Headers headersOf(const QByteArray &head);

private:
    bool isOwnHost(const QByteArray &host) const;
    bool isOwnOrigin(const QByteArray &origin) const;

    quint16 m_port;
    Limits m_limits;
};
