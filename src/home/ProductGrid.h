#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

#include "platform/ui/CollectionView.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/records/ProductCardRecord.h"

// The two-column grid of product cards under the flash-sale, theme and catalog pages' headers: cards
// 12 points in from the sides and 10 apart on a light grey, below the bar.
namespace productgrid {

// The identifier the pages register their header under.
inline const QString kHeader = QStringLiteral("head");

// (W − 20) × 0.5 − 7.5 wide and 88 points higher than wide, W being the screen's width.
QSizeF cardSize();
QColor background();

// The grid at `frame`, on an RPTagSelectLayout, its cards registered.
std::shared_ptr<platform::CollectionView> make(const QRectF &frame);
// The grid of the hot products and of the interest-products row, 10 points in from the screen's
// sides: cards (W − 25) × 0.5 − 2 wide, `textHeight` points higher than wide, with no inset.
std::shared_ptr<platform::CollectionView> makeEdgeToEdge(const QRectF &frame, double textHeight);
QSizeF edgeToEdgeCardSize(double textHeight);

// The grid of `screen`, `shortBy` points shorter than the room below the bar, with the header class
// registered; the screen is its data source and delegate.
template <class Header, class Screen>
std::shared_ptr<platform::CollectionView> install(Screen &screen, double shortBy = 0)
{
    const double height = platform::screen::height() - RPBaseViewController::kNavHeight - shortBy;
    auto grid = make(QRectF(0, RPBaseViewController::kNavHeight, platform::screen::width(), height));
    grid->template registerHeaderClass<Header>(kHeader);
    const auto self = screen.template sharedAs<Screen>();
    grid->setDataSource(self);
    grid->setDelegate(self);
    screen.view()->addSubview(grid);
    return grid;
}

// A card of `grid` for `indexPath`, filled with `record`.
std::shared_ptr<platform::CollectionViewCell> card(platform::CollectionView &grid,
                                                   const platform::IndexPath &indexPath,
                                                   const std::shared_ptr<ProductCardRecord> &record);

// The product detail of `productId`, pushed over `screen`; the home screens' grids and cells do not
// know it to be a flash-sale product.
void openProduct(platform::ViewController &screen, const QString &productId);

}  // namespace productgrid
