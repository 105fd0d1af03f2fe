/*
 * Tracks how much stock is left per product, SKU and flash flag. A row is made only when stock is
 * first taken or set; until then the caller's initial count stands. keyOf stores every flash row
 * under an empty SKU, so one flash allotment is shared by all SKUs of a product.
 */
#include "Stock.h"

#include "StateDatabase.h"

namespace {

// A flash sale sells an allotment of the product, whatever the SKU.
QString keyOf(const QString &skuProps, bool flash) { return flash ? QString() : skuProps; }

}  // namespace

Stock::Stock(StateDatabase &database) : m_database(database) {}

void Stock::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS stock ("
                       " product_id INTEGER NOT NULL,"
                       " sku_props TEXT NOT NULL,"
                       " flash INTEGER NOT NULL,"
                       " left_count INTEGER NOT NULL CHECK (left_count >= 0),"
                       " PRIMARY KEY (product_id, sku_props, flash))"));
}

int Stock::left(qint64 productId, const QString &skuProps, bool flash, int initial) const
{
    const QVariant left = m_database.value(
        QStringLiteral("SELECT left_count FROM stock WHERE product_id = ? AND sku_props = ? AND flash = ?"),
        {productId, keyOf(skuProps, flash), flash});
    // No row yet means the stock is untouched, so the caller's initial count is the answer.
    return left.isValid() ? left.toInt() : initial;
}

bool Stock::take(qint64 productId, const QString &skuProps, bool flash, int count, int initial)
{
    // Seeds the row with initial so the conditional decrement has a row to act on. An existing row
    // is left alone, so initial counts only the first time.
    m_database.execute(
        QStringLiteral("INSERT OR IGNORE INTO stock (product_id, sku_props, flash, left_count) "
                       "VALUES (?, ?, ?, ?)"),
        {productId, keyOf(skuProps, flash), flash, initial});
    // Decrements only when enough is left. For example, with 3 left and count 5, no row changes,
    // take returns false and 3 stay. The CHECK on left_count backs the same rule.
    m_database.execute(QStringLiteral("UPDATE stock SET left_count = left_count - ? WHERE product_id = ? AND "
                                      "sku_props = ? AND flash = ? AND left_count >= ?"),
                       {count, productId, keyOf(skuProps, flash), flash, count});
    return m_database.changes() == 1;
}

void Stock::giveBack(qint64 productId, const QString &skuProps, bool flash, int count)
{
    // Only an existing row is adjusted; giveBack never creates one.
    m_database.execute(QStringLiteral("UPDATE stock SET left_count = left_count + ? WHERE product_id = ? AND "
                                      "sku_props = ? AND flash = ?"),
                       {count, productId, keyOf(skuProps, flash), flash});
}

void Stock::set(qint64 productId, const QString &skuProps, bool flash, int left)
{
    // Overwrites any existing count with left, or creates the row.
    m_database.execute(
        QStringLiteral("INSERT INTO stock (product_id, sku_props, flash, left_count) VALUES "
                       "(?, ?, ?, ?) ON CONFLICT DO UPDATE SET left_count = excluded.left_count"),
        {productId, keyOf(skuProps, flash), flash, left});
}
