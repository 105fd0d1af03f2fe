#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QUrlQuery>

#include <optional>
#include <vector>

// One call to the store as a route sees it. A GET carries its parameters in the query string, a POST
// in its JSON body (an object, or an array for the list calls of carts and orders) or, for an upload,
// in a multipart form: its plain fields become the members of `body` (texts), its files `files`.
struct StoreRequest {
    // The longest text any parameter may be, in UTF-16 code units: a call with a longer one is refused
    // whole. Every field has a tighter limit of its own where it is kept.
    static constexpr qsizetype kMaxTextLength = 4000;
    // The longest device identifier (`deviceId`, `tokenContent`) the store keeps.
    static constexpr qsizetype kMaxDeviceIdLength = 200;

    struct File {
        QString name;  // the form field
        QString fileName;
        QByteArray contentType;
        QByteArray data;
    };

    QString method;  // "GET", "POST", ...
    QString path;
    QUrlQuery query;
    QJsonValue body;  // null when the request has none
    QString origin;   // "http://127.0.0.1:<port>": where this store's pictures and pages are found
    std::vector<File> files;
    QString caller;       // the address the call came from
    QByteArray staffKey;  // the X-Store-Key header: the staff's key, which the store-only paths ask for

    // The first file sent under the form field `name`; null when there is none.
    const File *file(const QString &name) const;

    // The same request with the first entry of an array body as its body: the order calls send an
    // array of lines, and the first carries the session and what concerns the whole order.
    StoreRequest firstEntry() const;
    // A parameter of the query (GET) or of the body object (POST); undefined when absent.
    QJsonValue parameter(const QString &name) const;
    // A parameter sent as a text; empty when it is absent or not a text.
    QString text(const QString &name) const;
    // A device identifier sent under `name`: its text, empty when absent; none when it is longer than
    // any device's.
    std::optional<QString> deviceId(const QString &name) const;
    // The length of the longest text among the parameters (query, body, form fields).
    qsizetype longestText() const;
    // A parameter sent as a text or as a whole number (an id), as its text; empty when absent.
    QString textParameter(const QString &name) const;
    // The same for one value (an element of a list parameter).
    static QString textOf(const QJsonValue &value);
    // A whole number sent as a JSON number or as digits in a text; `whenAbsent` when the parameter is
    // not there, nullopt when it is there but not a whole number.
    std::optional<qint64> integerParameter(const QString &name,
                                           std::optional<qint64> whenAbsent = std::nullopt) const;
    // The same for one value (a member of an order line); nullopt for anything but a whole number.
    static std::optional<qint64> integerOf(const QJsonValue &value);
    // A text's length as a shopper counts it, in characters: one outside the basic plane (an emoji, a
    // rare Chinese character), which takes two UTF-16 units, counts once.
    static qsizetype lengthInCharacters(const QString &text);
};
