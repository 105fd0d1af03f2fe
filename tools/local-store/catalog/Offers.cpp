#include "catalog/Offers.h"

#include <algorithm>

Offers::Status Offers::Goods::status(bool flash) const
{
    if (!onShelf()) return OffShelf;
    return limit(flash) > 0 ? Valid : SoldOut;
}

int Offers::Goods::limit(bool flash) const { return flash ? flashLimit : std::min(stock, kLineLimit); }

Offers::Offers(const Shelf &shelf, const Stock &stock) : m_shelf(shelf), m_stock(stock) {}

Offers::Standing Offers::standing(const QSet<qint64> &productIds) const
{
    return {m_shelf.standing(), m_stock.left(productIds)};
}

Offers::Goods Offers::goods(const Standing &standing, qint64 productId, const QString &skuProps) const
{
    Goods goods;
    goods.product = m_shelf.catalogProduct(productId);
    if (goods.product) goods.skuDesc = m_shelf.facts(*goods.product).skuDescription(skuProps);
    Shelf::Problem problem = Shelf::Problem::None;
    goods.item = m_shelf.item(standing.shelf, productId, skuProps, false, &problem);
    if (!goods.item) return goods;
    goods.stock = standing.left.of(productId, skuProps, false, goods.item->initialStock);
    goods.flashItem = m_shelf.item(standing.shelf, productId, skuProps, true, &problem);
    if (goods.flashItem) {
        const int left = standing.left.of(productId, skuProps, true, goods.flashItem->initialStock);
        goods.flashLimit = std::min(left, goods.flashItem->flashPerShopper);
    }
    return goods;
}
