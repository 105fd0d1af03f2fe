/*
 * Keeps orders and their lines in the state database and moves orders through their states.
 * Readers going through one, page or count first let unpaid orders past their deadline expire.
 * After creation, state changes go through setState, which hands back the stock of lapsing orders
 * and re-divides the purchase's discount (plus_fen) among its standing orders. A purchase is the
 * group of orders that one addPurchase call stores, linked by purchase_id to the first order's id.
 * order_purchases maps a user's request id to the stored order id text.
 */
#include "ordering/Orders.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <limits>

#include "catalog/ProductFacts.h"
#include "catalog/Stock.h"
#include "state/StoreClock.h"
#include "state/StoreSettings.h"

namespace {

// The column order must match the indices orderFrom reads, 0 to 25. The deleted column is left
// out, since nothing here reads it back.
const QString kOrderColumns = QStringLiteral(
    "id, user_id, order_sn, state, created_at, updated_at, pay_deadline, shipped_at, received_at, "
    "pay_channel, plus_fen, plus_title, plus_desc, description, device_id, address_id, user_name, "
    "mobilephone, province, city, district, street, parcel_code, carrier, open_claims, purchase_id");
// The same rule applies to lines: this order must match the Line initializer in orderFrom, fields
// 0 to 13.
const QString kLineColumns = QStringLiteral(
    "id, product_id, sku_props, sku_desc, title, picture, count, unit_fen, post_fen, flash, vendor_id, "
    "backapp, reviewed, add_on");

// States are stored as their enum values, so reordering Orders::State would change what existing
// rows mean.
int stateNumber(Orders::State state) { return int(state); }

// Which orders each list of the shopper holds.
QString listCondition(Orders::List list)
{
    // Each condition begins with " AND " and is appended after the user and deleted filters. The
    // state numbers are written into the SQL text rather than bound; Invalid, for example, becomes
    // " AND state IN (x,y)" with the stored numbers of Cancelled and Expired.
    const auto in = [](std::initializer_list<Orders::State> states) {
        QStringList numbers;
        for (Orders::State state : states) numbers.append(QString::number(stateNumber(state)));
        return QStringLiteral(" AND state IN (%1)").arg(numbers.join(QLatin1Char(',')));
    };
    switch (list) {
        case Orders::List::All:
            return {};
        case Orders::List::AwaitingPayment:
            return in({Orders::State::AwaitingPayment});
        case Orders::List::Invalid:
            return in({Orders::State::Cancelled, Orders::State::Expired});
        case Orders::List::AwaitingReceipt:
            return in({Orders::State::Paid, Orders::State::Shipped});
        case Orders::List::AwaitingReview:
            return in({Orders::State::Received});
        case Orders::List::Reviewed:
            // Reviewed is chosen by lines, not by state: any order with a reviewed line belongs.
            // So a Received order with one of two lines reviewed is in both this list and
            // AwaitingReview.
            return QStringLiteral(" AND id IN (SELECT order_id FROM order_lines WHERE reviewed = 1)");
    }
    return {};
}

}  // namespace

QString Orders::Line::skuHash() const
{
    // The key is the product id and skuProps joined by '|', e.g. 7 and "11:1101" give "7|11:1101".
    // The result is the first 16 hex characters of its SHA-1, so nothing else in the line affects
    // it.
    const QByteArray key = QString::number(productId).toUtf8() + '|' + skuProps.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

PriceRule::Totals Orders::Order::totals() const
{
    std::vector<PriceRule::Line> priced;
    for (const Line &line : lines) priced.push_back({line.unitFen, line.count, line.postFen, line.addOn});
    // discountFen is replaced by plusFen, the share that addPurchase and shareDiscount keep for
    // this order within its purchase.
    PriceRule::Totals totals = PriceRule::totals(priced);
    totals.discountFen = plusFen;
    return totals;
}

qint64 Orders::Order::addOnGoodsFen() const
{
    qint64 fen = 0;
    for (const Line &line : lines) {
        // Only add-on lines count. This is the amount passed for each order to PriceRule::shares.
        if (line.addOn) fen += line.goodsFen();
    }
    return fen;
}

const Orders::Line *Orders::Order::line(qint64 productId, const QString &skuHash) const
{
    for (const Line &line : lines) {
        // The hash is recomputed for each line. The first line with this product and hash is
        // returned, or null if none matches.
        if (line.productId == productId && line.skuHash() == skuHash) return &line;
    }
    return nullptr;
}

const Orders::Line *Orders::Order::line(qint64 lineId) const
{
    for (const Line &line : lines) {
        if (line.id == lineId) return &line;
    }
    return nullptr;
}

Orders::Orders(StateDatabase &database, const StoreClock &clock, Stock &stock, StoreSettings &settings)
    : m_database(database), m_clock(clock), m_stock(stock), m_settings(settings)
{
}

void Orders::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS orders ("
                       " id INTEGER PRIMARY KEY,"
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " order_sn TEXT NOT NULL UNIQUE,"
                       " state INTEGER NOT NULL,"
                       " created_at INTEGER NOT NULL,"
                       " updated_at INTEGER NOT NULL,"
                       " pay_deadline INTEGER NOT NULL,"
                       " shipped_at INTEGER NOT NULL DEFAULT 0,"
                       " received_at INTEGER NOT NULL DEFAULT 0,"
                       " pay_channel TEXT NOT NULL DEFAULT '',"
                       " plus_fen INTEGER NOT NULL,"
                       " plus_title TEXT NOT NULL,"
                       " plus_desc TEXT NOT NULL,"
                       " description TEXT NOT NULL,"
                       " device_id TEXT NOT NULL,"
                       " address_id TEXT NOT NULL,"
                       " user_name TEXT NOT NULL,"
                       " mobilephone TEXT NOT NULL,"
                       " province TEXT NOT NULL,"
                       " city TEXT NOT NULL,"
                       " district TEXT NOT NULL,"
                       " street TEXT NOT NULL,"
                       " parcel_code TEXT NOT NULL DEFAULT '',"
                       " carrier TEXT NOT NULL DEFAULT '',"
                       " open_claims INTEGER NOT NULL DEFAULT 0,"
                       " deleted INTEGER NOT NULL DEFAULT 0,"
                       " purchase_id INTEGER NOT NULL)"));
    // This index serves page and count, which filter on user, deleted and state and sort by
    // created_at.
    m_database.execute(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS orders_by_user ON orders (user_id, deleted, state, created_at)"));
    m_database.execute(
        QStringLiteral("CREATE INDEX IF NOT EXISTS orders_by_purchase ON orders (purchase_id)"));
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS order_lines ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " order_id INTEGER NOT NULL REFERENCES orders(id) ON DELETE CASCADE,"
                       " product_id INTEGER NOT NULL,"
                       " sku_props TEXT NOT NULL,"
                       " sku_desc TEXT NOT NULL,"
                       " title TEXT NOT NULL,"
                       " picture TEXT NOT NULL,"
                       " count INTEGER NOT NULL CHECK (count > 0),"
                       " unit_fen INTEGER NOT NULL,"
                       " post_fen INTEGER NOT NULL,"
                       " flash INTEGER NOT NULL,"
                       " vendor_id INTEGER NOT NULL,"
                       " backapp INTEGER NOT NULL,"
                       " reviewed INTEGER NOT NULL DEFAULT 0,"
                       " add_on INTEGER NOT NULL DEFAULT 0)"));
    m_database.execute(
        QStringLiteral("CREATE INDEX IF NOT EXISTS order_lines_by_order ON order_lines (order_id)"));
    // There is one row per user and request id, so a second insert with the same pair violates the
    // primary key.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS order_purchases ("
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " request_id TEXT NOT NULL,"
                       " order_ids TEXT NOT NULL,"
                       " PRIMARY KEY (user_id, request_id))"));
}

qint64 Orders::payWindowSeconds() const
{
    // The setting is stored as text and the default applies when nothing is stored. Text that is
    // not a number reads as 0.
    return m_settings
        .value(QStringLiteral("orders.payWindowSeconds"), QString::number(kDefaultPayWindowSeconds))
        .toLongLong();
}

void Orders::setPayWindowSeconds(qint64 seconds)
{
    m_settings.set(QStringLiteral("orders.payWindowSeconds"), QString::number(seconds));
}

std::vector<Orders::Order> Orders::addPurchase(std::vector<Order> orders)
{
    // Every part is open (nullopt) here, since none of the new orders has a fixed share yet.
    std::vector<PriceRule::Part> parts;
    for (const Order &order : orders) parts.push_back({order.addOnGoodsFen(), std::nullopt});
    const std::vector<qint64> shares = PriceRule::shares(parts);
    for (size_t i = 0; i < orders.size(); ++i) {
        setShare(orders[i], shares[i]);
        // At i = 0, add has already replaced orders.front() with the stored copy, so its id is set
        // before later orders take it as purchaseId. The first order gets its own id inside add.
        if (i > 0) orders[i].purchaseId = orders.front().id;
        orders[i] = add(std::move(orders[i]));
    }
    return orders;
}

Orders::Order Orders::add(Order order)
{
    const qint64 now = m_clock.nowMs();
    // Ids start at 100001 on an empty table and otherwise follow the largest stored id.
    order.id =
        m_database.value(QStringLiteral("SELECT COALESCE(MAX(id), 100000) + 1 FROM orders")).toLongLong();
    // The time of purchase and the order's own id: unique, and within the 20 characters that payment
    // carries of it, so that no two orders share what a payment names.
    order.orderSn = QDateTime::fromMSecsSinceEpoch(now).toString(QStringLiteral("yyMMddHHmmss")) +
                    QStringLiteral("%1").arg(order.id, kIdDigits, 10, QLatin1Char('0'));
    order.createdAt = order.updatedAt = now;
    // For example, a 900-second pay window puts payDeadline 900000 ms after creation. A later
    // change of the window leaves this deadline as it is.
    order.payDeadline = now + payWindowSeconds() * 1000;
    // An order given no purchase forms its own, keyed by its own id.
    if (order.purchaseId == 0) order.purchaseId = order.id;
    const Address &a = order.address;
    // Only creation fields are written. shipped_at, received_at, pay_channel, parcel_code,
    // carrier, open_claims and deleted take their column defaults.
    m_database.execute(
        QStringLiteral("INSERT INTO orders (id, user_id, order_sn, state, created_at, updated_at, "
                       "pay_deadline, plus_fen, plus_title, plus_desc, description, device_id, address_id, "
                       "user_name, mobilephone, province, city, district, street, purchase_id) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {order.id,
         order.userId,
         order.orderSn,
         stateNumber(order.state),
         now,
         now,
         order.payDeadline,
         order.plusFen,
         order.plusTitle,
         order.plusDesc,
         order.description,
         order.deviceId,
         a.addressId,
         a.userName,
         a.mobilephone,
         a.province,
         a.city,
         a.district,
         a.street,
         order.purchaseId});
    for (Line &line : order.lines) {
        m_database.execute(
            QStringLiteral("INSERT INTO order_lines (order_id, product_id, sku_props, sku_desc, title, "
                           "picture, count, unit_fen, post_fen, flash, vendor_id, backapp, add_on) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {order.id, line.productId, line.skuProps, line.skuDesc, line.title, line.picture, line.count,
             line.unitFen, line.postFen, line.flash, line.vendorId, line.backapp, line.addOn});
        // Each line's id is read right after its insert and kept in the returned copy.
        // line(lineId) and setReviewed later match on it.
        line.id = m_database.lastInsertId();
    }
    return order;
}

std::optional<Orders::Order> Orders::find(qint64 userId, qint64 orderId)
{
    // Scoped to the user and hides deleted orders, unlike byId and byNumber.
    return one(QStringLiteral("id = ? AND user_id = ? AND deleted = 0"), {orderId, userId});
}

std::optional<Orders::Order> Orders::findBySn(qint64 userId, const QString &orderSn)
{
    return one(QStringLiteral("order_sn = ? AND user_id = ? AND deleted = 0"), {orderSn, userId});
}

std::optional<Orders::Order> Orders::byId(qint64 orderId) { return one(QStringLiteral("id = ?"), {orderId}); }

std::optional<Orders::Order> Orders::byNumber(const QString &number)
{
    if (number.size() < kShownNumberLength) return std::nullopt;
    // Matches the last number.size() characters of order_sn, so both the whole number and its
    // shown tail find the order. When several rows match, one() takes the first one the query
    // yields.
    return one(QStringLiteral("substr(order_sn, -?) = ?"), {qint64(number.size()), number});
}

std::map<qint64, int> Orders::flashBought(qint64 userId, qint64 sinceMs) const
{
    // An unpaid order past its deadline counts as expired, written so or not: this only reads.
    std::map<qint64, int> bought;
    // Example: flash lines of 2 and 1 for product 5 give 3 for that product. Orders created before
    // sinceMs are left out, as are cancelled and expired ones and unpaid ones whose deadline has
    // come.
    for (const StateDatabase::Row &row : m_database.query(
             QStringLiteral("SELECT l.product_id, SUM(l.count) FROM order_lines l JOIN orders o ON o.id = "
                            "l.order_id WHERE o.user_id = ? AND l.flash = 1 AND o.created_at >= ? AND "
                            "o.state NOT IN (?, ?) AND NOT (o.state = ? AND o.pay_deadline <= ?) "
                            "GROUP BY l.product_id"),
             {userId, sinceMs, stateNumber(State::Cancelled), stateNumber(State::Expired),
              stateNumber(State::AwaitingPayment), m_clock.nowMs()}))
        bought[row[0].toLongLong()] = row[1].toInt();
    return bought;
}

std::optional<Orders::Order> Orders::one(const QString &where, const QVariantList &parameters)
{
    // Expiring first keeps the state read current. expireDue reads through orders(), not one(), so
    // it does not call itself.
    expireDue();
    std::vector<Order> found = orders(where, parameters);
    return found.empty() ? std::nullopt : std::optional<Order>(std::move(found.front()));
}

std::vector<Orders::Order> Orders::page(qint64 userId, List list, qint64 offset, qint64 size)
{
    expireDue();
    // Newest first, with id breaking ties on equal created_at. The parameters follow the
    // placeholders: user, then size for LIMIT, then offset for OFFSET.
    return orders(QStringLiteral("user_id = ? AND deleted = 0%1 ORDER BY created_at DESC, id DESC "
                                 "LIMIT ? OFFSET ?")
                      .arg(listCondition(list)),
                  {userId, size, offset});
}

qint64 Orders::count(qint64 userId, List list)
{
    expireDue();
    return m_database
        .value(QStringLiteral("SELECT COUNT(*) FROM orders WHERE user_id = ? AND deleted = 0%1")
                   .arg(listCondition(list)),
               {userId})
        .toLongLong();
}

std::vector<Orders::Order> Orders::orders(const QString &where, const QVariantList &parameters)
{
    std::vector<Order> found;
    // where is pasted in after WHERE and may also carry ORDER BY and LIMIT. Nothing is expired
    // here, so callers that need current states go through one, page or count.
    for (const StateDatabase::Row &row : m_database.query(
             QStringLiteral("SELECT %1 FROM orders WHERE %2").arg(kOrderColumns, where), parameters))
        found.push_back(orderFrom(row));
    return found;
}

Orders::Order Orders::orderFrom(const StateDatabase::Row &row)
{
    Order order;
    order.id = row[0].toLongLong();
    order.userId = row[1].toLongLong();
    order.orderSn = row[2].toString();
    order.state = State(row[3].toInt());
    order.createdAt = row[4].toLongLong();
    order.updatedAt = row[5].toLongLong();
    order.payDeadline = row[6].toLongLong();
    order.shippedAt = row[7].toLongLong();
    order.receivedAt = row[8].toLongLong();
    order.payChannel = row[9].toString();
    order.plusFen = row[10].toLongLong();
    order.plusTitle = row[11].toString();
    order.plusDesc = row[12].toString();
    order.description = row[13].toString();
    order.deviceId = row[14].toString();
    order.address = {row[15].toString(), row[16].toString(), row[17].toString(), row[18].toString(),
                     row[19].toString(), row[20].toString(), row[21].toString()};
    order.parcelCode = row[22].toString();
    order.carrier = row[23].toString();
    order.openClaims = row[24].toInt();
    order.purchaseId = row[25].toLongLong();
    // Each order costs one more query to fetch its lines in id order, which is the order they were
    // inserted.
    for (const StateDatabase::Row &line : m_database.query(
             QStringLiteral("SELECT %1 FROM order_lines WHERE order_id = ? ORDER BY id").arg(kLineColumns),
             {order.id})) {
        order.lines.push_back({line[0].toLongLong(), line[1].toLongLong(), line[2].toString(),
                               line[3].toString(), line[4].toString(), line[5].toString(), line[6].toInt(),
                               line[7].toLongLong(), line[8].toLongLong(), line[9].toBool(),
                               line[10].toLongLong(), line[11].toBool(), line[12].toBool(),
                               line[13].toBool()});
    }
    return order;
}

void Orders::touch(Order &order)
{
    order.updatedAt = m_clock.nowMs();
    // Writes only state and updated_at; callers write any other changed field before calling this.
    m_database.execute(QStringLiteral("UPDATE orders SET state = ?, updated_at = ? WHERE id = ?"),
                       {stateNumber(order.state), order.updatedAt, order.id});
}

void Orders::setState(Order &order, State state)
{
    // Only an order that lapses unpaid gives its stock back; one that goes on has sold it.
    const bool lapses = order.holdsStock() && (state == State::Cancelled || state == State::Expired);
    if (lapses) giveBackStock(order);
    order.state = state;
    touch(order);
    // Re-sharing runs after touch, so the query in shareDiscount already sees this order as
    // cancelled or expired and leaves it out.
    if (lapses) shareDiscount(order.purchaseId);
}

void Orders::setPaid(Order &order, const QString &channel)
{
    order.payChannel = channel;
    // The channel gets its own update because touch writes only the state and time.
    m_database.execute(QStringLiteral("UPDATE orders SET pay_channel = ? WHERE id = ?"), {channel, order.id});
    setState(order, State::Paid);
}

void Orders::setShipped(Order &order, const QString &parcelCode, const QString &carrier)
{
    order.parcelCode = parcelCode;
    order.carrier = carrier;
    order.shippedAt = m_clock.nowMs();
    m_database.execute(
        QStringLiteral("UPDATE orders SET parcel_code = ?, carrier = ?, shipped_at = ? WHERE id = ?"),
        {parcelCode, carrier, order.shippedAt, order.id});
    setState(order, State::Shipped);
}

void Orders::setReceived(Order &order)
{
    order.receivedAt = m_clock.nowMs();
    m_database.execute(QStringLiteral("UPDATE orders SET received_at = ? WHERE id = ?"),
                       {order.receivedAt, order.id});
    setState(order, State::Received);
}

void Orders::setDeleted(const Order &order)
{
    m_database.execute(QStringLiteral("UPDATE orders SET deleted = 1, updated_at = ? WHERE id = ?"),
                       {m_clock.nowMs(), order.id});
}

void Orders::setReviewed(Order &order, qint64 lineId)
{
    // The update is limited to this order, so a line id from another order changes no row.
    m_database.execute(QStringLiteral("UPDATE order_lines SET reviewed = 1 WHERE id = ? AND order_id = ?"),
                       {lineId, order.id});
    bool all = true;
    for (Line &line : order.lines) {
        if (line.id == lineId) line.reviewed = true;
        all = all && line.reviewed;
    }
    // The order moves to Reviewed only from Received, and only once every line in this copy is
    // reviewed. An order with no lines counts as all reviewed.
    if (all && order.state == State::Received) setState(order, State::Reviewed);
}

void Orders::changeOpenClaims(Order &order, int by)
{
    // by may be negative. The in-memory total is written as it stands rather than added in SQL.
    order.openClaims += by;
    m_database.execute(QStringLiteral("UPDATE orders SET open_claims = ? WHERE id = ?"),
                       {order.openClaims, order.id});
}

void Orders::savePrices(Order &order)
{
    for (const Line &line : order.lines)
        m_database.execute(
            QStringLiteral("UPDATE order_lines SET unit_fen = ?, post_fen = ?, add_on = ? WHERE id = ?"),
            {line.unitFen, line.postFen, line.addOn, line.id});
    touch(order);
    // shareDiscount works on fresh copies of the purchase's orders. So this copy's share is read
    // back from the table afterwards, and its title and description are reset to match.
    shareDiscount(order.purchaseId);
    setShare(order, m_database.value(QStringLiteral("SELECT plus_fen FROM orders WHERE id = ?"), {order.id})
                        .toLongLong());
}

void Orders::shareDiscount(qint64 purchaseId)
{
    // Cancelled and expired orders drop out. Ordering by id keeps parts and shares aligned index
    // by index.
    std::vector<Order> standing =
        orders(QStringLiteral("purchase_id = ? AND state NOT IN (?, ?) ORDER BY id"),
               {purchaseId, stateNumber(State::Cancelled), stateNumber(State::Expired)});
    std::vector<PriceRule::Part> parts;
    for (const Order &order : standing) {
        // Orders past payment pass their current share as fixed, and only unpaid ones are left
        // open for PriceRule::shares to set.
        parts.push_back({order.addOnGoodsFen(), order.state == State::AwaitingPayment
                                                    ? std::nullopt
                                                    : std::optional<qint64>(order.plusFen)});
    }
    const std::vector<qint64> shares = PriceRule::shares(parts);
    for (size_t i = 0; i < standing.size(); ++i) {
        Order &order = standing[i];
        // Only unpaid orders whose share actually changed are rewritten.
        if (order.state != State::AwaitingPayment || order.plusFen == shares[i]) continue;
        setShare(order, shares[i]);
        m_database.execute(
            QStringLiteral(
                "UPDATE orders SET plus_fen = ?, plus_title = ?, plus_desc = ?, updated_at = ? WHERE id = ?"),
            {order.plusFen, order.plusTitle, order.plusDesc, m_clock.nowMs(), order.id});
    }
}

void Orders::setShare(Order &order, qint64 shareFen)
{
    order.plusFen = shareFen;
    // The add-on title and description appear only with a positive share; a zero share clears
    // both.
    order.plusTitle = shareFen > 0 ? ProductFacts::addOnTitle() : QString();
    order.plusDesc = shareFen > 0 ? ProductFacts::addOnDescription() : QString();
}

std::optional<QString> Orders::purchaseOf(qint64 userId, const QString &requestId)
{
    const QVariant ids = m_database.value(
        QStringLiteral("SELECT order_ids FROM order_purchases WHERE user_id = ? AND request_id = ?"),
        {userId, requestId});
    // A found row yields the order_ids text stored by rememberPurchase; an invalid value is
    // treated as no earlier purchase.
    return ids.isValid() ? std::optional<QString>(ids.toString()) : std::nullopt;
}

void Orders::rememberPurchase(qint64 userId, const QString &requestId, const QString &orderIds)
{
    m_database.execute(
        QStringLiteral("INSERT INTO order_purchases (user_id, request_id, order_ids) VALUES (?, ?, ?)"),
        {userId, requestId, orderIds});
}

int Orders::expireDue(bool now)
{
    // When now is true the comparison is against the largest qint64, so every unpaid order is due
    // whatever its deadline.
    std::vector<Order> due = orders(
        QStringLiteral("state = ? AND pay_deadline <= ?"),
        {stateNumber(State::AwaitingPayment), now ? std::numeric_limits<qint64>::max() : m_clock.nowMs()});
    // Each order goes through setState, so stock is given back and the purchase's discount
    // re-shared one order at a time. The count returned is how many expired in this call.
    for (Order &order : due) setState(order, State::Expired);
    return int(due.size());
}

void Orders::giveBackStock(const Order &order)
{
    // Each line gives back its count under its product, skuProps and flash flag.
    for (const Line &line : order.lines)
        m_stock.giveBack(line.productId, line.skuProps, line.flash, line.count);
}
