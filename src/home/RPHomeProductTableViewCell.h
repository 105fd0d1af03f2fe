#pragma once

#include <memory>
#include <vector>

#include "platform/ui/CollectionView.h"
#include "platform/ui/TableViewCell.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/paging/GridPaging.h"
#include "ui/shared/records/RPTagDetailProductEntity.h"

#include "home/HomeScreenLink.h"

// The interest-products row: a two-column grid of product cards inside one row of a home screen,
// filled with a first page by its owner and paged on through the shopper's interest tags by its
// load-more footer. Its grid does not scroll until the owning screen lets it. A card opens its
// product on the home screen (`superVC`).
class RPHomeProductTableViewCell : public platform::TableViewCell,
                                   public HomeScreenLink,
                                   public platform::CollectionViewDataSource,
                                   public platform::CollectionViewDelegate {
public:
    explicit RPHomeProductTableViewCell(const QRectF &frame = QRectF());

    // The owner's first page; a row that already shows products keeps them.
    void initWithEntity(const std::vector<std::shared_ptr<RPTagDetailProductEntity>> &products);
    void setupRefresh();
    // The next page, as the footer asks for it.
    void requestProductsWithUserTags();

    // The width and height of a card.
    static QSizeF itemSize();

    int numberOfItems(platform::CollectionView &, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &collectionView,
                                                              const platform::IndexPath &indexPath) override;
    void didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath) override;

    const std::shared_ptr<platform::CollectionView> &collectionView() const { return m_collectionView; }
    const std::vector<std::shared_ptr<RPTagDetailProductEntity>> &entitys() const
    {
        return m_paging.list.records();
    }
    // The page the footer asks for next.
    qint64 index() const { return m_paging.list.pager.index(); }

private:
    void sendPage(const RecordPager::Request &request);
    void productsArrived(const RecordPager::Request &request, const ResponseEnvelope &envelope);

    std::shared_ptr<platform::CollectionView> m_collectionView;
    GridPaging<RPTagDetailProductEntity> m_paging;
};
