#pragma once

#include <QtGlobal>

#include "catalog/Likes.h"

class Catalog;

// The product page's likes: a shopper's like of a product of the catalogue and its withdrawal, and
// what the product detail tells of them (whether its shopper likes the product, and how many do).
// The likes themselves are the shoppers' Likes: a logged-in user's, or a device's.
class ProductLikes {
public:
    ProductLikes(Likes &likes, const Catalog &catalog);

    // Likes the product of the catalogue or withdraws the like (twice, or a like that is not there,
    // leaves it as asked); answers how many like it now.
    int like(const Likes::Liker &liker, qint64 productId, bool liked);
    bool likedBy(const Likes::Liker &liker, qint64 productId) const;
    // The likes the catalogue counts, and those of this store's shoppers.
    int count(qint64 productId) const;

private:
    Likes &m_likes;
    const Catalog &m_catalog;
};
