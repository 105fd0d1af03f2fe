/*
 * Reads a call's parameters from the query string for a GET and from the JSON body for any other
 * method, and turns them into texts, whole numbers and lengths. The typed readers all go through
 * parameter, so they share its absent-means-undefined rule.
 */
#include "server/StoreRequest.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

QJsonValue StoreRequest::parameter(const QString &name) const
{
    if (method == QLatin1String("GET")) {
        // Undefined is what lets integerParameter tell an absent parameter from a present one; a
        // present but empty query item comes back as an empty string.
        if (!query.hasQueryItem(name)) return QJsonValue(QJsonValue::Undefined);
        return query.queryItemValue(name, QUrl::FullyDecoded);
    }
    return body.toObject().value(name);
}

StoreRequest StoreRequest::firstEntry() const
{
    StoreRequest first = *this;
    // A body that is not an array, or is an empty one, leaves this copy with an undefined body.
    first.body = body.toArray().at(0);
    return first;
}

QString StoreRequest::text(const QString &name) const { return parameter(name).toString(); }

std::optional<QString> StoreRequest::deviceId(const QString &name) const
{
    const QString id = text(name);
    return id.size() > kMaxDeviceIdLength ? std::nullopt : std::optional<QString>(id);
}

namespace {

qsizetype longestIn(const QJsonValue &value)
{
    // Recurses through arrays and objects and counts member names too, so a long key nested deep
    // still counts.
    qsizetype longest = value.isString() ? value.toString().size() : 0;
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray()) longest = std::max(longest, longestIn(item));
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            longest = std::max({longest, member.key().size(), longestIn(member.value())});
    }
    return longest;
}

}  // namespace

qsizetype StoreRequest::longestText() const
{
    qsizetype longest = longestIn(body);
    for (const auto &[name, value] : query.queryItems(QUrl::FullyDecoded))
        longest = std::max({longest, name.size(), value.size()});
    return longest;
}
QString StoreRequest::textParameter(const QString &name) const { return textOf(parameter(name)); }

QString StoreRequest::textOf(const QJsonValue &value)
{
    return value.isDouble() ? QString::number(value.toInteger()) : value.toString();
}

std::optional<qint64> StoreRequest::integerParameter(const QString &name,
                                                     std::optional<qint64> whenAbsent) const
{
    const QJsonValue value = parameter(name);
    return value.isUndefined() ? whenAbsent : integerOf(value);
}

std::optional<qint64> StoreRequest::integerOf(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Fractions and magnitudes over 1e15 are refused before the cast, which keeps it within
        // qint64 and within the range where a double holds whole numbers exactly: 3.0 gives 3, 3.5
        // gives none.
        if (std::trunc(number) != number || std::abs(number) > 1e15) return std::nullopt;
        return static_cast<qint64>(number);
    }
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

qsizetype StoreRequest::lengthInCharacters(const QString &text)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A low surrogate right after a high one adds nothing: "a😀" is three UTF-16 units and
        // gives 2, while a lone surrogate still counts as one.
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())) ++length;
    }
    return length;
}

const StoreRequest::File *StoreRequest::file(const QString &name) const
{
    for (const File &file : files) {
        if (file.name == name) return &file;
    }
    return nullptr;
}
