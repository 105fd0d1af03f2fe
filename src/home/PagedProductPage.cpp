/*
 * Joins a GridPaging over product records to a collection view. The constructor routes each page
 * request to the subclass's requestPage, and startPaging attaches the grid and loads page 1. The
 * subclass hands each answer to productsArrived, which merges it and reloads the grid. The data
 * source and delegate read from the pager's record list, and each cell about to show passes its
 * row to the pager.
 */
#include "home/PagedProductPage.h"

#include "platform/services/Settings.h"

#include "ui/shared/records/RecordList.h"

#include "home/ProductGrid.h"

PagedProductPage::PagedProductPage()
    : m_paging([this](const RecordPager::Request &request) { requestPage(request); })
{
}

void PagedProductPage::startPaging(std::shared_ptr<platform::CollectionView> grid)
{
    m_collectView = std::move(grid);
    m_paging.setGrid(m_collectView);
    // weak_from_this needs the page to be owned by a shared_ptr when startPaging runs. Below
    // system version 8, the refresh controls include the load-more footer.
    m_paging.addRefreshControls(weak_from_this(),
                                platform::Settings::current().device.systemVersionNumber() < 8);
    m_paging.reload();
}

std::optional<platform::Value> PagedProductPage::productsArrived(const RecordPager::Request &request,
                                                                 const ResponseEnvelope &envelope,
                                                                 const QString &listKey)
{
    if (!envelope.isSuccess()) {
        // The refusal is shown and the page left only when pageFailed returns true for this
        // request.
        if (m_paging.pageFailed(request)) showRefusalAndLeave(envelope.result().text());
        return std::nullopt;
    }
    const platform::Value &reply = envelope.dictionary();
    auto products = recordsWithArray<RPTagDetailProductEntity>(reply[listKey]);
    // A Dropped outcome means the answer belongs to a list reloaded since, so the grid is not
    // reloaded and no reply is returned.
    if (m_paging.pageArrived(request, std::move(products)) == RecordPager::Outcome::Dropped)
        return std::nullopt;
    m_collectView->reloadData();
    return reply;
}

int PagedProductPage::numberOfItems(platform::CollectionView &, int) { return int(m_paging.list.count()); }

std::shared_ptr<platform::CollectionViewCell> PagedProductPage::cellForItem(
    platform::CollectionView &collectionView, const platform::IndexPath &indexPath)
{
    // Rows index straight into contents(), the same list numberOfItems counts.
    return productgrid::card(collectionView, indexPath, contents()[size_t(indexPath.row)]);
}

void PagedProductPage::willDisplayCell(platform::CollectionView &, platform::CollectionViewCell &,
                                       const platform::IndexPath &indexPath)
{
    m_paging.itemWillShow(indexPath.row);
}

void PagedProductPage::didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath)
{
    productgrid::openProduct(*this, contents()[size_t(indexPath.row)]->productId);
}
