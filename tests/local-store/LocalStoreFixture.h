/*
 * Gives the store tests a shipped store over real HTTP and checks of the JSON shapes the client
 * reads. holds tests one value against a Kind, and expectKeys applies it to each listed key of an
 * item. productItemKeys is the key list that every product item shares. LocalStoreTest sends its
 * calls through the client that ShippedStoreTest builds.
 */
#pragma once

// The shipped store over real HTTP, and what its replies must hold for the client.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "local-store/ShippedStoreTest.h"

// What a key of a reply item must hold, as the client reads it.
enum class Kind { Integer, Text, Price, Address, IntegerOrNull };

// Integer takes only numbers with no fraction: 3 passes, but 2.5 fails because toInteger gives 0
// for it. Address takes a text only if it starts with the store's origin and a slash.
inline bool holds(const QJsonValue &value, Kind kind, const QString &origin)
{
    // Exactly two decimals: "59.00" passes, but "59" and "59.0" fail; a value that is not text
    // reads as empty and fails.
    static const QRegularExpression price(QStringLiteral("^\\d+\\.\\d\\d$"));
    switch (kind) {
        case Kind::Integer:
            return value.isDouble() && value.toDouble() == double(value.toInteger());
        case Kind::IntegerOrNull:
            return value.isNull() || holds(value, Kind::Integer, origin);
        case Kind::Text:
            return value.isString();
        case Kind::Price:
            return price.match(value.toString()).hasMatch();
        case Kind::Address:
            return value.toString().startsWith(origin + QLatin1Char('/'));
    }
    return false;
}

inline void expectKeys(const QJsonObject &item, const std::vector<std::pair<QString, Kind>> &keys,
                       const QString &origin)
{
    // A missing key fails even for IntegerOrNull, because contains is checked first; only an
    // explicit null passes. A failure names the key and prints the whole item.
    for (const auto &[key, kind] : keys) {
        EXPECT_TRUE(item.contains(key) && holds(item.value(key), kind, origin))
            << key.toStdString() << " in "
            << QJsonDocument(item).toJson(QJsonDocument::Compact).toStdString();
    }
}

inline const std::vector<std::pair<QString, Kind>> productItemKeys = {
    {QStringLiteral("productId"), Kind::Integer},   {QStringLiteral("imageUrl"), Kind::Address},
    {QStringLiteral("title"), Kind::Text},          {QStringLiteral("isPraise"), Kind::Integer},
    {QStringLiteral("praiseCount"), Kind::Integer}, {QStringLiteral("marketPrice"), Kind::Price},
    {QStringLiteral("basePrice"), Kind::Price},     {QStringLiteral("recommend"), Kind::Text}};

class LocalStoreTest : public ShippedStoreTest {
protected:
    HttpAnswer call(const QByteArray &method, const QString &pathAndQuery, const QByteArray &body = {})
    {
        return client->call(method, pathAndQuery, body);
    }
    QJsonObject post(const QString &path, const QJsonObject &parameters = {})
    {
        return client->post(path, parameters);
    }
    QJsonObject get(const QString &path) { return client->get(path); }
};
