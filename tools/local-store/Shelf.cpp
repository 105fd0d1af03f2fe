/*
 * Decides which catalog products are on sale and builds the line an order or cart prices. The
 * off_shelf table lists the products taken off; product() hides them and the test route adds or
 * removes rows. item() checks the product, its SKU and, for a flash buy, a running flash sale, and
 * fills in prices, stock and vendor data. It reports why it failed through the caller's Problem
 * pointer.
 */
#include "Shelf.h"

#include "HomeFeed.h"
#include "HomeFeedRoutes.h"
#include "Money.h"
#include "ProductFacts.h"
#include "RouteTable.h"
#include "StateDatabase.h"

Shelf::Shelf(const Catalog &catalog, const HomeFeed &feed, HomeFeedRoutes &flashSale, StateDatabase &database)
    : m_catalog(catalog), m_feed(feed), m_flashSale(flashSale), m_database(database)
{
}

void Shelf::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS off_shelf (product_id INTEGER PRIMARY KEY)"));
}

void Shelf::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/_store/goods/shelf"),
               [this](const StoreRequest &request) { return setShelf(request); });
}

QString Shelf::help()
{
    return QStringLiteral(
        "  POST /_store/goods/shelf     {\"productId\": N, \"onSale\": false|true} takes a product off the\n"
        "                               shelf or puts it back: off it, orders refuse it and its cart\n"
        "                               lines turn invalid.\n");
}

const Catalog::Product *Shelf::product(qint64 productId) const
{
    const Catalog::Product *product = m_catalog.product(productId);
    // An id unknown to the catalog returns null before the database is asked.
    if (!product) return nullptr;
    const bool off =
        m_database.value(QStringLiteral("SELECT 1 FROM off_shelf WHERE product_id = ?"), {productId})
            .isValid();
    return off ? nullptr : product;
}

StoreReply Shelf::setShelf(const StoreRequest &request)
{
    const std::optional<qint64> productId = request.integerParameter(QStringLiteral("productId"));
    // The check goes to the catalog and not to product(), so a product that is already off the
    // shelf can still be put back.
    if (!productId || !m_catalog.product(*productId))
        return StoreReply::refusal(1, QStringLiteral("商品不存在"));
    const QJsonValue onSale = request.parameter(QStringLiteral("onSale"));
    if (!onSale.isBool()) return StoreReply::refusal(1, QStringLiteral("onSale 应为 true 或 false"));
    // true deletes the row and false inserts it. INSERT OR IGNORE and a delete of an absent row
    // both leave the table unchanged, so repeating either call gives the same state.
    m_database.execute(onSale.toBool() ? QStringLiteral("DELETE FROM off_shelf WHERE product_id = ?")
                                       : QStringLiteral("INSERT OR IGNORE INTO off_shelf VALUES (?)"),
                       {*productId});
    return StoreReply::success();
}

// problem must point to a writable value: every path, including success, writes through it.
std::optional<Shelf::Item> Shelf::item(qint64 productId, const QString &skuProps, bool flash,
                                       Problem *problem) const
{
    const Catalog::Product *product = this->product(productId);
    if (!product) {
        *problem = Problem::NoProduct;
        return std::nullopt;
    }
    const ProductFacts facts(*product);
    const ProductFacts::Sku *sku = facts.sku(skuProps);
    if (!sku) {
        *problem = Problem::NoSku;
        return std::nullopt;
    }
    // A SKU without its own picture falls back to the product's picture. flash starts false and is
    // set only by the branch below.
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
    if (flash) {
        const HomeFeed::FlashProduct *sale = m_feed.flashProduct(productId);
        // A product with no flash entry and a flash sale that is not running both end in
        // FlashOver.
        const std::optional<qint64> start = sale ? m_flashSale.runningFlashStart() : std::nullopt;
        if (!start) {
            *problem = Problem::FlashOver;
            return std::nullopt;
        }
        item.flash = true;
        // buyMax is text; QStringView::toInt gives 0 when it is not a number.
        item.flashPerShopper = QStringView(sale->buyMax).toInt();
        item.flashSaleStart = *start;
        // The flash price replaces the SKU price only when it parses as fen; otherwise the SKU
        // price stays.
        item.unitFen = money::fenOf(sale->flashPrice).value_or(item.unitFen);
        // A flash line starts from the flash allotment instead of the SKU stock.
        item.initialStock = sale->flashBuyMax;
    }
    *problem = Problem::None;
    return item;
}
