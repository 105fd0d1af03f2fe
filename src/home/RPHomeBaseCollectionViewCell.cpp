#include "home/RPHomeBaseCollectionViewCell.h"

#include "ui/shared/scenes/ProductDetailScene.h"

void RPHomeBaseCollectionViewCell::setCellSize(double height)
{
    setSize(QSizeF(platform::screen::width(), height));
}

void RPHomeBaseCollectionViewCell::openProduct(const QString &productId) const
{
    open(ProductDetailScene{productId, /*isFlash=*/false});
}
