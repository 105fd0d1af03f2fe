/*
 * Serves a collection view of product cards that does not scroll itself. It reads the list anew on
 * every call, so counts, cells and taps follow the article's current products. makeView sets the
 * grid as both data source and delegate. height and itemSize work out line and card sizes from the
 * screen width.
 */
#include "reports/RelatedProductGrid.h"

#include <cmath>

#include "ui/base/SmallViews.h"

#include "ui/shared/RPTagDetailCollectionViewCell.h"

namespace {

const QString kCell = QStringLiteral("cell");

}  // namespace

RelatedProductGrid::RelatedProductGrid(std::function<const Products &()> products,
                                       std::function<void(const RPReportProductModel &)> open)
    : m_products(std::move(products)), m_open(std::move(open))
{
}

std::shared_ptr<platform::CollectionView> RelatedProductGrid::makeView(
    const QRectF &frame, const std::shared_ptr<RelatedProductGrid> &grid)
{
    auto view = platform::makeView<platform::CollectionView>(
        frame, std::make_shared<platform::CollectionViewFlowLayout>());
    view->setBackgroundColor(smallviews::backdrop());
    view->registerClass<RPTagDetailCollectionViewCell>(kCell);
    view->setDataSource(grid);
    view->setDelegate(grid);
    // The table the article lies in scrolls it.
    view->setScrollEnabled(false);
    return view;
}

double RelatedProductGrid::height(std::size_t count)
{
    // Two cards a line, rounded up: 5 products give 3 lines.
    const double lines = std::ceil(double(count) / 2);
    // Each line is half the width less 10, less 2, plus 82 and 10; on a 375-wide screen that is
    // 182.5 - 2 + 92 = 272.5, so 3 lines give 817.5.
    return lines * ((platform::screen::width() - 10) * 0.5 - 2 + 82 + 10);
}

QSizeF RelatedProductGrid::itemSize()
{
    // On a 375-wide screen: (375 - 25) * 0.5 - 2 = 173 wide, and 173 + 88 = 261 tall.
    const double width = (platform::screen::width() - 20 - 5) * 0.5 - 2;
    return QSizeF(width, width + 82 + 6);
}

int RelatedProductGrid::numberOfItems(platform::CollectionView &, int) { return int(m_products().size()); }

std::shared_ptr<platform::CollectionViewCell> RelatedProductGrid::cellForItem(
    platform::CollectionView &view, const platform::IndexPath &indexPath)
{
    auto cell =
        std::static_pointer_cast<RPTagDetailCollectionViewCell>(view.dequeueReusableCell(kCell, indexPath));
    // The record comes from the same call that numberOfItems reads, so a new list shows on the
    // next reload.
    cell->initWithEntity(m_products().at(size_t(indexPath.item())));
    return cell;
}

void RelatedProductGrid::didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath)
{
    // A tap hands the product itself to the opener, not its position.
    m_open(*m_products().at(size_t(indexPath.item())));
}
