/*
 * Tracks remaining stock in the state: per SKU in sku_stock, and per product's flash allotment in
 * flash_stock. A missing row means nothing was sold yet, so the caller's initial figure applies.
 * row() maps a SKU or an allotment to its table, its WHERE clause, its bound key and its key
 * columns; each read and write builds its SQL from that, so both tables share one path. take reads
 * both counts before it writes either, and giveBack adds back onto the rows take wrote.
 */
#include "catalog/Stock.h"

#include <QStringList>

#include "state/StateDatabase.h"

Stock::Stock(StateDatabase &database) : m_database(database) {}

void Stock::createTables()
{
    // CHECK (stock >= 0) makes the database itself reject any write that would leave a negative
    // count.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS sku_stock ("
                       " product_id INTEGER NOT NULL,"
                       " sku_props TEXT NOT NULL,"
                       " stock INTEGER NOT NULL CHECK (stock >= 0),"
                       " PRIMARY KEY (product_id, sku_props))"));
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS flash_stock ("
                       " product_id INTEGER PRIMARY KEY,"
                       " stock INTEGER NOT NULL CHECK (stock >= 0))"));
}

// The placeholders in `where` line up in order with `key`, and `columns` names the primary key
// that the upsert in set conflicts on.
Stock::Row Stock::row(qint64 productId, const QString &skuProps, bool flash)
{
    // A flash sale sells an allotment of the product, whatever the SKU.
    if (flash)
        return {QStringLiteral("flash_stock"),
                QStringLiteral("product_id = ?"),
                {productId},
                QStringLiteral("product_id")};
    return {QStringLiteral("sku_stock"),
            QStringLiteral("product_id = ? AND sku_props = ?"),
            {productId, skuProps},
            QStringLiteral("product_id, sku_props")};
}

int Stock::left(qint64 productId, const QString &skuProps, bool flash, int initial) const
{
    const Row of = row(productId, skuProps, flash);
    const QVariant left =
        m_database.value(QStringLiteral("SELECT stock FROM %1 WHERE %2").arg(of.table, of.where), of.key);
    // No row yet means nothing was taken, so the product facts' initial figure stands.
    return left.isValid() ? left.toInt() : initial;
}

int Stock::Left::of(qint64 productId, const QString &skuProps, bool flash, int initial) const
{
    if (flash) {
        const auto found = this->flash.find(productId);
        return found == this->flash.end() ? initial : found->second;
    }
    const auto found = skus.find({productId, skuProps});
    return found == skus.end() ? initial : found->second;
}

Stock::Left Stock::left(const QSet<qint64> &productIds) const
{
    QVariantList ids;
    for (const qint64 id : productIds) ids.append(id);
    // One placeholder per id, for example "?,?,?" for three ids, so the ids are bound rather than
    // spliced into the SQL text.
    const QString among = QStringList(ids.size(), QStringLiteral("?")).join(QLatin1Char(','));
    Left left;
    for (const StateDatabase::Row &row : m_database.query(
             QStringLiteral("SELECT product_id, sku_props, stock FROM sku_stock WHERE product_id IN (%1)")
                 .arg(among),
             ids))
        left.skus[{row[0].toLongLong(), row[1].toString()}] = row[2].toInt();
    for (const StateDatabase::Row &row : m_database.query(
             QStringLiteral("SELECT product_id, stock FROM flash_stock WHERE product_id IN (%1)").arg(among),
             ids))
        left.flash[row[0].toLongLong()] = row[1].toInt();
    return left;
}

bool Stock::take(qint64 productId, const QString &skuProps, int count, int initial,
                 std::optional<int> flashInitial)
{
    const int own = left(productId, skuProps, false, initial);
    // For a line not at the flash price, allotment is set to count, so the allotment test always
    // passes. Example: 10 of the SKU left, an allotment of 2, and a count of 3 give allotment <
    // count, so take returns false and writes nothing.
    const int allotment = flashInitial ? left(productId, skuProps, true, *flashInitial) : count;
    if (own < count || allotment < count) return false;
    set(productId, skuProps, false, own - count);
    if (flashInitial) set(productId, skuProps, true, allotment - count);
    return true;
}

void Stock::giveBack(qint64 productId, const QString &skuProps, bool flash, int count)
{
    const auto giveBackTo = [&](bool allotment) {
        const Row of = row(productId, skuProps, allotment);
        // count is bound first because its placeholder comes before those of the WHERE clause. The
        // UPDATE changes nothing where no row exists yet.
        m_database.execute(QStringLiteral("UPDATE %1 SET stock = stock + ? WHERE %2").arg(of.table, of.where),
                           QVariantList{count} + of.key);
    };
    giveBackTo(false);
    if (flash) giveBackTo(true);
}

void Stock::set(qint64 productId, const QString &skuProps, bool flash, int left)
{
    const Row of = row(productId, skuProps, flash);
    // An upsert keyed on row()'s columns. For a SKU it reads INSERT INTO sku_stock (product_id,
    // sku_props, stock) VALUES (?, ?, ?) ON CONFLICT (product_id, sku_props) DO UPDATE SET stock =
    // excluded.stock.
    m_database.execute(
        QStringLiteral("INSERT INTO %1 (%2, stock) VALUES (%3, ?) ON CONFLICT (%2) DO UPDATE SET "
                       "stock = excluded.stock")
            .arg(of.table, of.columns, of.key.size() == 1 ? QStringLiteral("?") : QStringLiteral("?, ?")),
        of.key + QVariantList{left});
}
