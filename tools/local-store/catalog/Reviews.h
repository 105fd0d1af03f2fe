#pragma once

#include <QHash>
#include <QJsonArray>
#include <QString>
#include <QStringList>

class StateDatabase;
class StoreClock;

// The reviews shoppers write of what they bought, in the state: one per order line, with its stars
// (0 when the shopper gave none), its text and its photos. The product page lists them before the
// reviews the store shows of its own.
class Reviews {
public:
    static constexpr int kMaxLength = 200;

    Reviews(StateDatabase &database, const StoreClock &clock);

    void createTables();

    bool exists(qint64 lineId) const;
    void add(qint64 userId, qint64 orderId, qint64 lineId, qint64 productId, const QString &content,
             int level, const QStringList &photos);
    // The stars of the reviews of an order, by order line.
    QHash<qint64, int> levels(qint64 orderId) const;

    qint64 count(qint64 productId) const;
    // The product's reviews [first, first + count), newest first, as the product page lists them.
    QJsonArray page(qint64 productId, qint64 first, qint64 count, const QString &origin) const;

private:
    StateDatabase &m_database;
    const StoreClock &m_clock;
};
