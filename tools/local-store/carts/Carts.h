#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

#include "catalog/LineLimit.h"
#include "catalog/Offers.h"

class StateDatabase;

// The shoppers' server carts, one per owner: a logged-in user's account, or the device of a shopper
// who is not logged in (known by its identifier), whose lines join the account's cart at the next login.
// A cart keeps only what the shopper chose (product, SKU, count, whether the line is selected and
// whether it was put in at a flash-sale price); whatever the client sends as prices, the answer is
// priced, stocked and totalled from the store's own goods (Offers, PriceRule) at the moment it is made.
// Its lines are judged as an order of the selected ones would take them (LineLimit): oldest first, each
// beside what the selected lines before it took; a line the order would refuse is marked, not counted.
class Carts {
public:
    using Owner = QString;
    static Owner userOwner(qint64 userId);
    static Owner deviceOwner(const QString &deviceId);
    // The user whose cart it is; none for a device's.
    static std::optional<qint64> userOf(const Owner &owner);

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
    // their goods for its owner. Its answer needs nothing more of the state.
    struct Held {
        std::vector<Line> lines;
        Offers::Standing standing;

        // A digest of all the answer depends on but its address: equal for equal holdings.
        QByteArray digest() const;
        // The line of that SKU; null when the cart holds none.
        Line *find(qint64 productId, const QString &skuProps);
    };

    Carts(StateDatabase &database, const Offers &offers);

    void createTables();

    // Writes the line, new or changed; a line keeps its place in the cart.
    void put(const Owner &owner, const Line &line);
    void remove(const Owner &owner, qint64 productId, const QString &skuProps);
    // Moves the lines of `from` into `to`, adding counts where both hold the same SKU, while `to` has
    // room for new lines (kMaxLines); what finds none stays in `from`. A line moved or added to holds no
    // more than the room its limit leaves it beside the lines of `to` (LineLimit): more is cut to that
    // room. A line left no room at all keeps its count, for the cart to show it refused.
    void adopt(const Owner &from, const Owner &to);

    // The cart as the state holds it now, with the goods of `more` products too, in a few reads however
    // many lines it has.
    Held held(const Owner &owner, const QSet<qint64> &more = {}) const;
    // What the selected lines of the cart but the one of that SKU take of the shopper's limits of the
    // product, as an order of them would.
    LineLimit limitBeside(const Held &cart, qint64 productId, const QString &skuProps) const;
    // The whole-cart answer: `result` (the lines, newest first) and the totals. It reads no state, so it
    // may be made on any thread, without the state's lock.
    QJsonObject wholeCart(const Held &cart, const QString &origin) const;
    QJsonObject wholeCart(const Owner &owner, const QString &origin) const
    {
        return wholeCart(held(owner), origin);
    }

private:
    // A line as an order of the selected lines would take it.
    struct Judged {
        Offers::Goods goods;
        bool flash = false;  // sold at the flash price
        int room = 0;        // the most it may hold
        Offers::Status status = Offers::Valid;
    };

    std::vector<Line> lines(const Owner &owner) const;
    // Judges the line beside what the lines counted in `limit` took, and counts it there when an order
    // would take it.
    Judged judge(const Held &cart, const Line &line, LineLimit &limit) const;

    StateDatabase &m_database;
    const Offers &m_offers;
};
