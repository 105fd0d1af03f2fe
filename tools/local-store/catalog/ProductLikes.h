#pragma once

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class Catalog;
class Likes;
class RouteTable;
class Sessions;

// The product page's likes: /product/praise and /product/praise/cancel, each for a live session only,
// and what the product detail tells of them (whether its shopper likes the product, and how many do).
// The likes themselves are the shoppers' Likes.
class ProductLikes {
public:
    ProductLikes(Likes &likes, const Sessions &sessions, const Catalog &catalog);

    void addTo(RouteTable &routes);

    // Whether the request's shopper (when its session is live) likes `productId`.
    bool likedBy(const StoreRequest &request, qint64 productId) const;
    // The likes the catalogue counts, and those of this store's shoppers.
    int count(qint64 productId) const;

private:
    StoreReply like(const StoreRequest &request, bool liked);

    Likes &m_likes;
    const Sessions &m_sessions;
    const Catalog &m_catalog;
};
