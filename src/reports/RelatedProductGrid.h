#pragma once

#include <QSizeF>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"

#include "reports/records/RPReportProductModel.h"

// The grid of an article's related products: two product cards a line, each opening its product.
// The grid asks the article for its products each time, so a new answer shows in it.
class RelatedProductGrid : public platform::CollectionViewDataSource,
                           public platform::CollectionViewDelegate {
public:
    using Products = std::vector<std::shared_ptr<RPReportProductModel>>;

    RelatedProductGrid(std::function<const Products &()> products,
                       std::function<void(const RPReportProductModel &)> open);

    // The grid's view at `frame`, shown with `grid`, which its owner keeps.
    static std::shared_ptr<platform::CollectionView> makeView(
        const QRectF &frame, const std::shared_ptr<RelatedProductGrid> &grid);
    // The height the article gives a grid of `count` products.
    static double height(std::size_t count);
    static QSizeF itemSize();

    int numberOfItems(platform::CollectionView &, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &view,
                                                              const platform::IndexPath &indexPath) override;
    QSizeF sizeForItem(platform::CollectionView &, const platform::IndexPath &) override
    {
        return itemSize();
    }
    double minimumInteritemSpacing(platform::CollectionView &, int) override { return 5; }
    double minimumLineSpacing(platform::CollectionView &, int) override { return 10; }
    void didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath) override;

private:
    std::function<const Products &()> m_products;
    std::function<void(const RPReportProductModel &)> m_open;
};
