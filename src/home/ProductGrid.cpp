/*
 * Sizes, builds and fills the two-column product grid the home screens share, and opens a
 * product's detail. make sets up the layout and registers the card cell under "cell", which card
 * then dequeues. Any grid that card fills must therefore come from make or makeEdgeToEdge.
 */
#include "home/ProductGrid.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/RPTagDetailCollectionViewCell.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "home/RPTagSelectLayout.h"

namespace productgrid {

namespace {

constexpr double kLineSpacing = 10;
constexpr double kSideInset = 12;
constexpr double kTopInset = 10;
constexpr double kCardTextHeight = 88;

}  // namespace

QSizeF cardSize()
{
    // The two columns fit within a 20-point margin, less 7.5 points per card for the gap. On a
    // 320-point screen a card is 300 * 0.5 - 7.5 = 142.5 wide and, with 88 points of text, 230.5
    // high.
    const double width = (platform::screen::width() - 20) * 0.5 - 5 - 2.5;
    return QSizeF(width, width + kCardTextHeight);
}

QColor background() { return smallviews::gridGrey(); }

std::shared_ptr<platform::CollectionView> make(const QRectF &frame)
{
    auto layout = std::make_shared<RPTagSelectLayout>();
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(kLineSpacing);
    // 10 points above, 12 at each side, none below.
    layout->setSectionInset(platform::EdgeInsets{kTopInset, kSideInset, 0, kSideInset});
    layout->setItemSize(cardSize());
    auto grid = platform::makeView<platform::CollectionView>(frame, layout);
    grid->registerClass<RPTagDetailCollectionViewCell>(QStringLiteral("cell"));
    grid->setBackgroundColor(background());
    grid->setShowsVerticalScrollIndicator(false);
    return grid;
}

QSizeF edgeToEdgeCardSize(double textHeight)
{
    // On a 320-point screen this is (320 - 25) * 0.5 - 2 = 145.5 wide, a little wider than
    // cardSize's 142.5.
    const double width = (platform::screen::width() - 20 - 5) * 0.5 - 2;
    return QSizeF(width, width + textHeight);
}

std::shared_ptr<platform::CollectionView> makeEdgeToEdge(const QRectF &frame, double textHeight)
{
    auto grid = make(frame);
    // The grid's own layout is changed in place, so it keeps make's spacing and registered cell.
    const auto layout = grid->collectionViewLayout();
    layout->setSectionInset(platform::EdgeInsets{});
    layout->setItemSize(edgeToEdgeCardSize(textHeight));
    return grid;
}

std::shared_ptr<platform::CollectionViewCell> card(platform::CollectionView &grid,
                                                   const platform::IndexPath &indexPath,
                                                   const std::shared_ptr<ProductCardRecord> &record)
{
    // static_pointer_cast assumes the dequeued cell is the card class registered in make.
    auto card = std::static_pointer_cast<RPTagDetailCollectionViewCell>(
        grid.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    card->initWithEntity(record);
    return card;
}

void openProduct(platform::ViewController &screen, const QString &productId)
{
    // The product is always opened as a non-flash product.
    SceneOpener::push(screen, ProductDetailScene{productId, /*isFlash=*/false});
}

}  // namespace productgrid
