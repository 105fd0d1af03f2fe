#pragma once

#include <QSet>
#include <QString>
#include <QVariantList>

#include <map>
#include <optional>
#include <utility>

class StateDatabase;

// What is left of each SKU (and of each product's flash-sale allotment, whatever its SKU), in the state. A
// SKU the store has not sold from yet has the stock its product's facts give; from the first order on, the
// state keeps what is left, so orders take stock and cancelled or expired orders give it back across
// restarts. A line bought at the flash price takes from both: the sale sells the SKU's own goods.
class Stock {
public:
    explicit Stock(StateDatabase &database);

    void createTables();

    // What was left at one moment of the SKUs and flash-sale allotments of some products that the store
    // has sold from.
    struct Left {
        std::map<std::pair<qint64, QString>, int> skus;
        std::map<qint64, int> flash;

        // As left() below.
        int of(qint64 productId, const QString &skuProps, bool flash, int initial) const;
    };

    // What is left of the SKU (`flash`: of the product's flash-sale allotment); `initial` when nothing
    // was taken yet.
    int left(qint64 productId, const QString &skuProps, bool flash, int initial) const;
    // What is left of every SKU and allotment of these products, in two reads, however many they are.
    Left left(const QSet<qint64> &productIds) const;
    // Takes `count` of the SKU, which had `initial` before the store first sold from it, and, for a line
    // at the flash price, as many of the product's allotment, which had `flashInitial`; false, taking
    // nothing, when less is left of either.
    bool take(qint64 productId, const QString &skuProps, int count, int initial,
              std::optional<int> flashInitial);
    // Gives back what an order line took (`flash`: at the flash price).
    void giveBack(qint64 productId, const QString &skuProps, bool flash, int count);
    // Sets what is left, as the store's staff would after counting.
    void set(qint64 productId, const QString &skuProps, bool flash, int left);

private:
    // Where the stock of a SKU, or of a flash allotment, is kept.
    struct Row {
        QString table;
        QString where;
        QVariantList key;
        QString columns;
    };
    static Row row(qint64 productId, const QString &skuProps, bool flash);

    StateDatabase &m_database;
};
