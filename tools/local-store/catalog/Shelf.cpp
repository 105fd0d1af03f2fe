/*
 * Decides whether the store sells a SKU and at what price. It draws on four sources: the catalog's
 * products, the ProductFacts built once for each of them, the feed's flash-sale listings and the
 * off_shelf table of the state database. Whether a product is off the shelf is kept only in that
 * table, so createTables must run before product, setOnSale or standing are used. A Standing
 * snapshot lets many items be priced against one read of the state. The four-argument item takes a
 * fresh snapshot on each call.
 */
#include "catalog/Shelf.h"

#include "platform/foundation/Money.h"

#include "home-feed/HomeFeed.h"
#include "home-feed/HomeFeedRoutes.h"
#include "state/StateDatabase.h"

Shelf::Shelf(const Catalog &catalog, const HomeFeed &feed, HomeFeedRoutes &flashSale, StateDatabase &database)
    : m_catalog(catalog), m_feed(feed), m_flashSale(flashSale), m_database(database)
{
    // Facts are built here once for each catalog product; try_emplace keeps the first product when
    // two share an id.
    for (const Catalog::Product &product : catalog.products())
        m_facts.try_emplace(product.productId, product);
}

void Shelf::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS off_shelf (product_id INTEGER PRIMARY KEY)"));
}

const Catalog::Product *Shelf::product(qint64 productId) const
{
    const Catalog::Product *product = m_catalog.product(productId);
    if (!product) return nullptr;
    // A row in off_shelf means the product is off the shelf; no row means it is on sale, so a
    // product staff never touched stays on the shelf.
    const bool off =
        m_database.value(QStringLiteral("SELECT 1 FROM off_shelf WHERE product_id = ?"), {productId})
            .isValid();
    return off ? nullptr : product;
}

void Shelf::setOnSale(qint64 productId, bool onSale)
{
    // Putting a product back deletes its row. Taking it off inserts one, and OR IGNORE makes a
    // second take-off a no-op instead of a primary-key failure.
    m_database.execute(onSale ? QStringLiteral("DELETE FROM off_shelf WHERE product_id = ?")
                              : QStringLiteral("INSERT OR IGNORE INTO off_shelf VALUES (?)"),
                       {productId});
}

Shelf::Standing Shelf::standing() const
{
    Standing standing;
    for (const StateDatabase::Row &row : m_database.query(QStringLiteral("SELECT product_id FROM off_shelf")))
        standing.offShelf.insert(row[0].toLongLong());
    // This is empty between sales, and every flash item told from such a snapshot then fails with
    // FlashOver.
    standing.flashSaleStart = m_flashSale.runningFlashStart();
    return standing;
}

std::optional<Shelf::Item> Shelf::item(qint64 productId, const QString &skuProps, bool flash,
                                       Problem *problem) const
{
    return item(standing(), productId, skuProps, flash, problem);
}

std::optional<Shelf::Item> Shelf::item(const Standing &standing, qint64 productId, const QString &skuProps,
                                       bool flash, Problem *problem) const
{
    // The off-shelf check reads the snapshot, not the table, which is why this overload does no
    // database read.
    const Catalog::Product *product =
        standing.offShelf.contains(productId) ? nullptr : m_catalog.product(productId);
    if (!product) {
        *problem = Problem::NoProduct;
        return std::nullopt;
    }
    const ProductFacts &facts = this->facts(*product);
    const ProductFacts::Sku *sku = facts.sku(skuProps);
    if (!sku) {
        *problem = Problem::NoSku;
        return std::nullopt;
    }
    // The SKU's own picture wins; an empty one falls back to the product's catalog picture.
    // initialStock starts as the SKU's stock from the facts.
    Item item{productId,
              product->title,
              skuProps,
              facts.skuDescription(skuProps),
              sku->pictureFile.isEmpty() ? Catalog::pictureFile(*product) : sku->pictureFile,
              sku->priceFen,
              facts.postFen(),
              false,
              sku->stock,
              facts.vendorId(),
              facts.backapp(),
              facts.addOn()};
    // A flash item keeps the SKU's title, description and freight. It overrides the per-shopper
    // limit, the sale start, the unit price and the initial stock, which becomes the sale's
    // allotment.
    if (flash) {
        const HomeFeed::FlashProduct *sale = m_feed.flashProduct(productId);
        if (!sale || !standing.flashSaleStart) {
            *problem = Problem::FlashOver;
            return std::nullopt;
        }
        item.flash = true;
        // A buyMax text that is not a whole number gives a per-shopper limit of 0.
        item.flashPerShopper = QStringView(sale->buyMax).toInt();
        item.flashSaleStart = *standing.flashSaleStart;
        // If the flash price text does not parse as yuan, the item keeps the SKU's own price but
        // is still marked flash.
        if (const std::optional<platform::Money> flashPrice = platform::Money::ofYuanText(sale->flashPrice))
            item.unitFen = flashPrice->fen();
        item.initialStock = sale->flashBuyMax;
    }
    *problem = Problem::None;
    return item;
}
