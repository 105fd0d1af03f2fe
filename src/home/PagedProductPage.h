#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/ui/CollectionView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/paging/GridPaging.h"
#include "ui/shared/records/RPTagDetailProductEntity.h"

// What the theme page and the catalog and tag list share: a grid of product cards under a header,
// paged 20 at a time as the shopper scrolls (and, below system version 8, by a load-more footer),
// reloaded by a pull-down; a refused page is shown and closes the page; a card opens its product.
class PagedProductPage : public RPBaseViewController,
                         public platform::CollectionViewDataSource,
                         public platform::CollectionViewDelegate {
public:
    int numberOfItems(platform::CollectionView &, int section) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &collectionView,
                                                              const platform::IndexPath &indexPath) override;
    void willDisplayCell(platform::CollectionView &, platform::CollectionViewCell &,
                         const platform::IndexPath &indexPath) override;
    void didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath) override;

    const std::shared_ptr<platform::CollectionView> &collectView() const { return m_collectView; }
    // The products of all pages loaded so far.
    const std::vector<std::shared_ptr<RPTagDetailProductEntity>> &contents() const
    {
        return m_paging.list.records();
    }
    // The page asked for next, and whether an empty page ended the list.
    qint64 index() const { return m_paging.list.pager.index(); }
    bool isFinished() const { return m_paging.list.pager.isFinished(); }

protected:
    PagedProductPage();

    // Sends the request for a page; its answer goes to productsArrived.
    virtual void requestPage(const RecordPager::Request &request) = 0;

    // Asks for page 1 and takes `grid` as the page's grid, with its pull-down header and footer.
    void startPaging(std::shared_ptr<platform::CollectionView> grid);
    // The answer to `request`: a refusal is shown and closes the page; otherwise the products under
    // `listKey` are merged and the reply handed back, unless it belongs to a list reloaded since.
    std::optional<platform::Value> productsArrived(const RecordPager::Request &request,
                                                   const ResponseEnvelope &envelope, const QString &listKey);

    std::shared_ptr<platform::CollectionView> m_collectView;

private:
    GridPaging<RPTagDetailProductEntity> m_paging;
};
