#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

#include "catalog/Offers.h"

class StateDatabase;

// The shoppers' server carts, one per owner: a logged-in user's account, or the device of a shopper
// who is not logged in (known by its identifier), whose lines join the account's cart at the next login.
// A cart keeps only what the shopper chose (product, SKU, count, whether the line is selected and
// whether it was put in at a flash-sale price); whatever the client sends as prices, the answer is
// priced, stocked and totalled from the store's own goods (Offers, PriceRule) at the moment it is made.
class Carts {
public:
    using Owner = QString;
    static Owner userOwner(qint64 userId);
    static Owner deviceOwner(const QString &deviceId);

    struct Line {
        qint64 productId = 0;
        QString skuProps;
        qint64 count = 0;
        bool enabled = true;
        bool flash = false;
    };

    // The most lines a cart takes. A cart that came to hold more before keeps them: only new lines are
    // refused.
    static constexpr int kMaxLines = 100;

    // A cart as the state held it at one moment: its lines, newest first, and what the state said of
    // their goods. Its answer needs nothing more of the state.
    struct Held {
        std::vector<Line> lines;
        Offers::Standing standing;

        // A digest of all the answer depends on but its address: equal for equal holdings.
        QByteArray digest() const;
    };

    Carts(StateDatabase &database, const Offers &offers);

    void createTables();

    std::optional<Line> line(const Owner &owner, qint64 productId, const QString &skuProps) const;
    int lineCount(const Owner &owner) const;
    // Writes the line, new or changed; a line keeps its place in the cart.
    void put(const Owner &owner, const Line &line);
    void remove(const Owner &owner, qint64 productId, const QString &skuProps);
    // Moves the lines of `from` into `to`, adding counts where both hold the same SKU, while `to` has
    // room for new lines (kMaxLines); what finds none stays in `from`.
    void adopt(const Owner &from, const Owner &to);

    // The cart as the state holds it now, in a few reads however many lines it has.
    Held held(const Owner &owner) const;
    // The whole-cart answer: `result` (the lines, newest first) and the totals. It reads no state, so it
    // may be made on any thread, without the state's lock.
    QJsonObject wholeCart(const Held &cart, const QString &origin) const;
    QJsonObject wholeCart(const Owner &owner, const QString &origin) const
    {
        return wholeCart(held(owner), origin);
    }

private:
    std::vector<Line> lines(const Owner &owner) const;

    StateDatabase &m_database;
    const Offers &m_offers;
};
