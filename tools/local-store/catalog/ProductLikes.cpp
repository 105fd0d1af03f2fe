#include "catalog/ProductLikes.h"

#include "catalog/Catalog.h"
#include "person-centre/Likes.h"

ProductLikes::ProductLikes(Likes &likes, const Catalog &catalog) : m_likes(likes), m_catalog(catalog) {}

std::optional<int> ProductLikes::like(qint64 userId, qint64 productId, bool liked)
{
    if (!m_catalog.product(productId)) return std::nullopt;
    m_likes.likeProduct(userId, productId, liked);
    return count(productId);
}

bool ProductLikes::likedBy(qint64 userId, qint64 productId) const
{
    return m_likes.likesProduct(userId, productId);
}

int ProductLikes::count(qint64 productId) const
{
    const Catalog::Product *product = m_catalog.product(productId);
    return (product ? product->praiseCount : 0) + m_likes.productLikes(productId);
}
