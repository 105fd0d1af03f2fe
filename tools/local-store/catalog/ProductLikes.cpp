/*
 * Records a shopper's like or its withdrawal in the shared Likes, and answers counts that add the
 * catalogue's own praiseCount to the likes stored for the product.
 */
#include "catalog/ProductLikes.h"

#include "catalog/Catalog.h"

ProductLikes::ProductLikes(Likes &likes, const Catalog &catalog) : m_likes(likes), m_catalog(catalog) {}

int ProductLikes::like(const Likes::Liker &liker, qint64 productId, bool liked)
{
    m_likes.likeProduct(liker, productId, liked);
    return count(productId);
}

bool ProductLikes::likedBy(const Likes::Liker &liker, qint64 productId) const
{
    return m_likes.likesProduct(liker, productId);
}

int ProductLikes::count(qint64 productId) const
{
    const Catalog::Product *product = m_catalog.product(productId);
    // An id the catalogue lacks counts only the stored likes.
    return (product ? product->praiseCount : 0) + m_likes.productLikes(productId);
}
