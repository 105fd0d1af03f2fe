#include "Shelf.h"

#include "HomeFeed.h"
#include "HomeFeedRoutes.h"
#include "Money.h"
#include "ProductFacts.h"

Shelf::Shelf(const Catalog &catalog, const HomeFeed &feed, HomeFeedRoutes &flashSale)
    : m_catalog(catalog), m_feed(feed), m_flashSale(flashSale)
{
}

std::optional<Shelf::Item> Shelf::item(qint64 productId, const QString &skuProps, bool flash,
                                       Problem *problem) const
{
    const Catalog::Product *product = m_catalog.product(productId);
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
        if (!sale || !m_flashSale.runningFlashEnd()) {
            *problem = Problem::FlashOver;
            return std::nullopt;
        }
        item.flash = true;
        item.unitFen = money::fenOf(sale->flashPrice).value_or(item.unitFen);
        item.initialStock = sale->flashBuyMax;
    }
    *problem = Problem::None;
    return item;
}
