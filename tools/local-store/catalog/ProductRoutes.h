#pragma once

#include <QString>

#include <optional>

#include "catalog/Likes.h"
#include "catalog/Offers.h"
#include "catalog/ProductFacts.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"
#include "state/RateLimits.h"

class Catalog;
class FlashSale;
class MediaRoutes;
class ProductLikes;
class Reviews;
class RouteTable;
class Sessions;
class Shelf;
class Stock;

// The product page's calls: the whole detail (/product/detail/v3, telling its shopper whether they like
// the product), a like and its withdrawal (/product/praise and /product/praise/cancel), the SKU lists
// (/order/sku), one SKU's stock
// (/order/sku/detail), the paged reviews (/product/comment/v3) and the store's clock (/user/cutime,
// asked before a flash-sale product is bought), plus the description pages their detail names. A
// product of the running flash sale is sold at its flash price until the sale ends. The stock they give
// a SKU (`buyMax`) is what one shopper may buy of it now, as a cart's add sells it (Offers).
//
// A shopper who sends a `token` likes as the user of that session, which must be live; one who is not
// logged in (an empty token) likes as the device, by `tokenContent`, as their cart is kept, until a
// login from that device makes those likes the user's. A device's likes and withdrawals are paced per
// device and per address (kDeviceLikesPerDevice, kDeviceLikesPerAddress), and spend from the budget of
// praise and likes without an account (RateLimits), when they change something.
class ProductRoutes {
public:
    static constexpr RateLimits::Rule kDeviceLikesPerDevice{"product-like-per-device", 60, 3600};
    static constexpr RateLimits::Rule kDeviceLikesPerAddress{"product-like-per-address", 300, 3600};

    // A product whose page data/pages holds as product-<id>.html shows that page as its description.
    ProductRoutes(const Catalog &catalog, FlashSale &flashSale, const MediaRoutes &media, ProductLikes &likes,
                  const Sessions &sessions, const Stock &stock, const Reviews &reviews, const Shelf &shelf,
                  const Offers &offers, RateLimits &limits);

    void addTo(RouteTable &routes);

private:
    StoreReply detail(const StoreRequest &request);
    StoreReply like(const StoreRequest &request, bool liked);
    StoreReply skuLists(const StoreRequest &request) const;
    StoreReply skuDetail(const StoreRequest &request) const;
    StoreReply reviews(const StoreRequest &request) const;
    StoreReply descriptionPage(const StoreRequest &request) const;
    StoreReply clock() const;

    // The catalogue's product the request names; null with *refusal when there is none.
    const Catalog::Product *productOf(const StoreRequest &request, StoreReply *refusal) const;
    // The product's facts with, as each SKU's stock, what one shopper may buy of it now.
    ProductFacts offered(const Catalog::Product &product) const;
    // The flash-sale fields of a product the running sale lists.
    void insertFlashSale(QJsonObject &item, qint64 productId);
    // Reviews [first, first + count) of the product: the shoppers' own, newest first, then the
    // store's.
    QJsonArray reviewPage(const ProductFacts &facts, const QString &origin, qint64 first, qint64 count) const;
    qint64 reviewCount(const ProductFacts &facts) const;

    const Catalog &m_catalog;
    FlashSale &m_flashSale;
    const MediaRoutes &m_media;
    ProductLikes &m_likes;
    const Sessions &m_sessions;
    const Stock &m_stock;
    const Reviews &m_reviews;
    const Shelf &m_shelf;
    const Offers &m_offers;
    RateLimits &m_limits;
};
