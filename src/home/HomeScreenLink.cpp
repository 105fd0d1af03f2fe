/*
 * Opens a product's detail over the linked screen, and does nothing once that screen is gone.
 */
#include "home/HomeScreenLink.h"

#include "home/ProductGrid.h"

void HomeScreenLink::openProduct(const QString &productId) const
{
    if (const auto screen = superVC()) productgrid::openProduct(*screen, productId);
}
