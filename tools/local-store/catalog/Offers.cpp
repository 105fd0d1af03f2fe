/*
 * Reads the shelf, the stock left and the buyer's flash purchases into one Standing, which goods()
 * then turns into Goods with no further reads of the state; take() removes stock when an order
 * line is made. Goods::status and Goods::limit answer for any shopper, and LineLimit narrows that
 * per shopper.
 */
#include "catalog/Offers.h"

#include <algorithm>
#include <utility>

Offers::Status Offers::Goods::status(bool flash) const
{
    if (!onShelf()) return OffShelf;
    return limit(flash) > 0 ? Valid : SoldOut;
}

int Offers::Goods::limit(bool flash) const
{
    // A flash line needs the product listed by the running sale; otherwise the line may hold
    // nothing.
    if (!onShelf() || (flash && !inFlashSale())) return 0;
    const int own = std::min(stock, kLineLimit);
    // Example: stock 120 is capped at 99; at the flash price, with 30 left of the allotment and 2
    // allowed per shopper, the limit is 2.
    return flash ? std::min({own, flashLeft, flashItem->flashPerShopper}) : own;
}

Offers::Offers(const Shelf &shelf, Stock &stock, FlashPurchases purchases)
    : m_shelf(shelf), m_stock(stock), m_purchases(std::move(purchases))
{
}

Offers::Standing Offers::standing(const QSet<qint64> &productIds, std::optional<qint64> buyer) const
{
    Standing standing{m_shelf.standing(), m_stock.left(productIds), {}};
    // With no buyer, no purchase source or no running sale, flashBought stays empty and the
    // shopper counts as having bought nothing.
    if (!buyer || !m_purchases || !standing.shelf.flashSaleStart) return standing;
    // Only the products that were asked for are kept.
    for (const auto &[productId, bought] : m_purchases(*buyer, *standing.shelf.flashSaleStart)) {
        if (productIds.contains(productId)) standing.flashBought[productId] = bought;
    }
    return standing;
}

Offers::Goods Offers::goods(const Standing &standing, qint64 productId, const QString &skuProps) const
{
    Goods goods;
    goods.product = m_shelf.catalogProduct(productId);
    // The description is filled in before the shelf check, so that lines already off the shelf can
    // still be read.
    if (goods.product) goods.skuDesc = m_shelf.facts(*goods.product).skuDescription(skuProps);
    Shelf::Problem problem = Shelf::Problem::None;
    goods.item = m_shelf.item(standing.shelf, productId, skuProps, false, &problem);
    // Off the shelf: stock and flashLeft stay 0 and flashItem stays empty.
    if (!goods.item) return goods;
    goods.stock = standing.left.of(productId, skuProps, false, goods.item->initialStock);
    goods.flashItem = m_shelf.item(standing.shelf, productId, skuProps, true, &problem);
    if (goods.flashItem)
        goods.flashLeft = standing.left.of(productId, skuProps, true, goods.flashItem->initialStock);
    return goods;
}

bool Offers::take(const Goods &goods, bool flash, int count)
{
    const Shelf::Item &own = *goods.item;
    // Needs goods.item, and goods.flashItem for a flash line; for a flash line the allotment's
    // initial stock is passed as well, so that the take also draws on the allotment.
    return m_stock.take(own.productId, own.skuProps, count, own.initialStock,
                        flash ? std::optional<int>(goods.flashItem->initialStock) : std::nullopt);
}
