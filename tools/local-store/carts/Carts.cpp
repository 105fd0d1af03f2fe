/*
 * Keeps each owner's cart lines in the state database and judges them against the offers. lines
 * lists an owner's rows newest first, and held pairs them with the standing of their products.
 * judge is fed the lines oldest first through one LineLimit, so each line's room and status depend
 * on the selected valid lines before it; wholeCart, limitBeside and adopt all walk the lines that
 * way. put, remove and adopt write rows back. Owners are plain strings, user:<id> or device:<id>.
 */
#include "carts/Carts.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QJsonArray>

#include <algorithm>

#include "platform/foundation/Money.h"

#include "catalog/PriceRule.h"
#include "catalog/ProductFacts.h"
#include "media/MediaRoutes.h"
#include "state/StateDatabase.h"

namespace {

// Totals are answered as numbers of yuan, while line prices use Money's yuan text.
double yuan(qint64 fen) { return platform::Money::ofFen(fen).yuanNumber(); }

}  // namespace

Carts::Owner Carts::userOwner(qint64 userId) { return QStringLiteral("user:%1").arg(userId); }

Carts::Owner Carts::deviceOwner(const QString &deviceId) { return QStringLiteral("device:") + deviceId; }

// The inverse of userOwner: a device owner, or a user: key whose rest is not a whole number, has
// no user.
std::optional<qint64> Carts::userOf(const Owner &owner)
{
    const QLatin1String prefix("user:");
    if (!owner.startsWith(prefix)) return std::nullopt;
    bool ok = false;
    const qint64 userId = owner.mid(prefix.size()).toLongLong(&ok);
    return ok ? std::optional<qint64>(userId) : std::nullopt;
}

Carts::Carts(StateDatabase &database, const Offers &offers) : m_database(database), m_offers(offers) {}

void Carts::createTables()
{
    // One row per owner, product and SKU, with a positive count; the AUTOINCREMENT id records the
    // order in which lines were first put.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS cart_lines ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " owner TEXT NOT NULL,"
                       " product_id INTEGER NOT NULL,"
                       " sku_props TEXT NOT NULL,"
                       " count INTEGER NOT NULL CHECK (count > 0),"
                       " is_enabled INTEGER NOT NULL,"
                       " is_flash INTEGER NOT NULL,"
                       " UNIQUE (owner, product_id, sku_props))"));
}

std::vector<Carts::Line> Carts::lines(const Owner &owner) const
{
    std::vector<Line> lines;
    // Newest first by id; every walk that judges limits runs this order backwards.
    for (const StateDatabase::Row &row : m_database.query(
             QStringLiteral("SELECT product_id, sku_props, count, is_enabled, is_flash FROM cart_lines "
                            "WHERE owner = ? ORDER BY id DESC"),
             {owner})) {
        lines.push_back(
            {row[0].toLongLong(), row[1].toString(), row[2].toLongLong(), row[3].toBool(), row[4].toBool()});
    }
    return lines;
}

void Carts::put(const Owner &owner, const Line &line)
{
    // An upsert: an existing line keeps its row and id, so changing its count, selection or flash
    // keeps its place in the cart.
    m_database.execute(
        QStringLiteral("INSERT INTO cart_lines (owner, product_id, sku_props, count, is_enabled, is_flash) "
                       "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (owner, product_id, sku_props) DO UPDATE SET "
                       "count = excluded.count, is_enabled = excluded.is_enabled, "
                       "is_flash = excluded.is_flash"),
        {owner, line.productId, line.skuProps, line.count, line.enabled ? 1 : 0, line.flash ? 1 : 0});
}

void Carts::remove(const Owner &owner, qint64 productId, const QString &skuProps)
{
    m_database.execute(
        QStringLiteral("DELETE FROM cart_lines WHERE owner = ? AND product_id = ? AND sku_props = ?"),
        {owner, productId, skuProps});
}

void Carts::adopt(const Owner &from, const Owner &to)
{
    // Oldest first, so the adopted lines keep their order above what the account held.
    std::vector<Line> adopted = lines(from);
    std::reverse(adopted.begin(), adopted.end());
    QSet<qint64> products;
    for (const Line &line : adopted) products.insert(line.productId);
    // The account's standing also covers the adopted products, since they are judged against it
    // below.
    Held cart = held(to, products);
    // The room is how many new lines the account's cart may still take; a line already held merges
    // whatever the room.
    int room = kMaxLines - int(cart.lines.size());
    QSet<std::pair<qint64, QString>> joined;
    for (const Line &moved : adopted) {
        // A line the account holds takes the sum of both counts and the device line's selection
        // and flash; a new line beyond the room stays on the device, because continue skips its
        // removal.
        if (Line *kept = cart.find(moved.productId, moved.skuProps))
            *kept = {moved.productId, moved.skuProps, kept->count + moved.count, moved.enabled, moved.flash};
        else if (room-- > 0)
            cart.lines.insert(cart.lines.begin(), moved);
        else
            continue;
        joined.insert({moved.productId, moved.skuProps});
        remove(from, moved.productId, moved.skuProps);
    }
    // Judged as the list will judge them, oldest first: a joined line past its room holds its room.
    LineLimit limit(cart.standing);
    for (auto line = cart.lines.rbegin(); line != cart.lines.rend(); ++line) {
        if (joined.contains({line->productId, line->skuProps})) {
            const Offers::Goods goods = m_offers.goods(cart.standing, line->productId, line->skuProps);
            const int lineRoom = limit.room(goods, line->flash && goods.inFlashSale());
            // A joined line's count is cut to its room, e.g. 3 + 4 = 7 against a room of 5 becomes
            // 5; a room of 0 leaves the count as it is.
            if (lineRoom > 0) line->count = std::min<qint64>(line->count, lineRoom);
            // Joined lines are written in this oldest-first walk, so new rows get ids in that
            // order and list newest first, as in memory.
            put(to, *line);
        }
        // Every line, joined or not, is judged, so the lines after it see its count in the limit.
        judge(cart, *line, limit);
    }
}

Carts::Held Carts::held(const Owner &owner, const QSet<qint64> &more) const
{
    // The standing is read for the lines' products and for those in more, with the owner's user if
    // there is one.
    Held cart{lines(owner), {}};
    QSet<qint64> products = more;
    for (const Line &line : cart.lines) products.insert(line.productId);
    cart.standing = m_offers.standing(products, userOf(owner));
    return cart;
}

Carts::Line *Carts::Held::find(qint64 productId, const QString &skuProps)
{
    // Lines are unique by product and SKU, so the first match is the only one.
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const Line &line) {
        return line.productId == productId && line.skuProps == skuProps;
    });
    return found == lines.end() ? nullptr : &*found;
}

Carts::Judged Carts::judge(const Held &cart, const Line &line, LineLimit &limit) const
{
    Judged judged;
    judged.goods = m_offers.goods(cart.standing, line.productId, line.skuProps);
    judged.flash = line.flash && judged.goods.inFlashSale();
    judged.room = limit.room(judged.goods, judged.flash);
    judged.status = limit.status(judged.goods, judged.flash, line.count);
    // Only valid selected lines count against the limit, so unselected or invalid lines take
    // nothing from the lines after them.
    if (judged.status == Offers::Valid && line.enabled) limit.count(judged.goods, judged.flash, line.count);
    return judged;
}

LineLimit Carts::limitBeside(const Held &cart, qint64 productId, const QString &skuProps) const
{
    // Walked oldest first like wholeCart, but judging only the product's other SKUs, so the result
    // gives the room the given SKU has beside them.
    LineLimit limit(cart.standing);
    for (auto line = cart.lines.rbegin(); line != cart.lines.rend(); ++line) {
        // Only the lines of the product share its limits.
        if (line->productId == productId && line->skuProps != skuProps) judge(cart, *line, limit);
    }
    return limit;
}

QByteArray Carts::Held::digest() const
{
    // The digest covers what wholeCart reads from the cart: its lines in order, and the standing's
    // shelf, stock left and flash purchases.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const Line &line : lines)
        out << line.productId << line.skuProps << line.count << line.enabled << line.flash;
    // The off-shelf set is sorted so that equal sets give equal bytes; -1 is written when no flash
    // sale start is set.
    QList<qint64> offShelf = standing.shelf.offShelf.values();
    std::sort(offShelf.begin(), offShelf.end());
    out << offShelf << standing.shelf.flashSaleStart.value_or(-1);
    for (const auto &[sku, left] : standing.left.skus) out << sku.first << sku.second << left;
    for (const auto &[product, left] : standing.left.flash) out << product << left;
    for (const auto &[product, bought] : standing.flashBought) out << product << bought;
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QJsonObject Carts::wholeCart(const Held &cart, const QString &origin) const
{
    // Judged oldest first, as an order of the selected lines takes them; answered newest first.
    std::vector<Judged> judged(cart.lines.size());
    LineLimit limit(cart.standing);
    // i runs from the last (oldest) line down to 0, keeping each judgement at its line's index for
    // the newest-first answer.
    for (size_t i = cart.lines.size(); i-- > 0;) judged[i] = judge(cart, cart.lines[i], limit);

    QJsonArray items;
    std::vector<PriceRule::Line> selected;
    qint64 selectedGoods = 0;
    bool offered = false;  // a valid line in the add-on offer
    for (size_t i = 0; i < cart.lines.size(); ++i) {
        const Line &line = cart.lines[i];
        const auto &[goods, flash, room, status] = judged[i];
        QJsonObject item{{QStringLiteral("productId"), line.productId},
                         {QStringLiteral("skuProps"), line.skuProps},
                         {QStringLiteral("count"), line.count},
                         {QStringLiteral("isEnabled"), line.enabled ? 1 : 0},
                         {QStringLiteral("status"), int(status)},
                         {QStringLiteral("isFlash"), flash ? 1 : 0},
                         {QStringLiteral("skuDesc"), goods.skuDesc}};
        if (goods.product) {
            item.insert(QStringLiteral("title"), goods.product->title);
            item.insert(QStringLiteral("basePrice"), goods.product->basePrice);
            // An off-shelf line shows the catalog picture of the product instead of its item's.
            item.insert(
                QStringLiteral("imageUrl"),
                MediaRoutes::pictureAddress(
                    origin, goods.onShelf() ? goods.item->picture : Catalog::pictureFile(*goods.product)));
        }
        if (goods.onShelf()) {
            const Shelf::Item &sold = goods.sold(flash);
            // What the line costs now: the flash price while its sale runs.
            item.insert(QStringLiteral("marketPrice"), platform::Money::ofFen(sold.unitFen).yuan());
            // The most the line may hold now; a flash line's is its flashBuyMax, which the client reads for
            // it, and its buyMax the ordinary price's.
            item.insert(QStringLiteral("buyMax"), flash ? goods.limit(false) : room);
            item.insert(QStringLiteral("postPrice"), platform::Money::ofFen(sold.postFen).yuan());
            item.insert(QStringLiteral("vendorId"), sold.vendorId);
            item.insert(QStringLiteral("isBackapp"), sold.backapp ? 1 : 0);
            item.insert(QStringLiteral("plusType"), sold.addOn ? 1 : 0);
            if (flash) {
                item.insert(QStringLiteral("flashPrice"), platform::Money::ofFen(sold.unitFen).yuan());
                item.insert(QStringLiteral("flashBuyMax"), room);
            }
            // plusType is set by any valid add-on line, selected or not.
            offered = offered || (status == Offers::Valid && sold.addOn);
            if (status == Offers::Valid && line.enabled) {
                // Only valid selected lines are priced, and only their pieces are counted in
                // productCounts: a line of 3 and one of 2 give 5.
                selected.push_back(sold.priced(line.count));
                selectedGoods += line.count;
            }
        }
        items.append(item);
    }

    // The totals, add-on discount included, come from PriceRule over the selected lines alone.
    const PriceRule::Totals totals = PriceRule::totals(selected);
    return {{QStringLiteral("result"), items},
            {QStringLiteral("orderAllMarketPrice"), yuan(totals.goodsFen)},
            {QStringLiteral("orderPostprice"), yuan(totals.postFen)},
            {QStringLiteral("orderPlusPrice"), yuan(totals.discountFen)},
            {QStringLiteral("orderAllprice"), yuan(totals.payFen())},
            {QStringLiteral("plusType"), offered ? 1 : 0},
            {QStringLiteral("plusAllPrice"),
             offered ? platform::Money::ofFen(ProductFacts::kAddOnThresholdFen).yuan() : QString()},
            {QStringLiteral("plusPrice"),
             offered ? platform::Money::ofFen(ProductFacts::kAddOnDiscountFen).yuan() : QString()},
            {QStringLiteral("plusTitle"), offered ? ProductFacts::addOnTitle() : QString()},
            {QStringLiteral("plusDesc"), offered ? ProductFacts::addOnDescription() : QString()},
            {QStringLiteral("productCounts"), selectedGoods}};
}
