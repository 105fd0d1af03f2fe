/*
 * Runs the tag detail page. `viewDidLoad` installs the product grid with its header, starts paging
 * and sets the title. Each page request goes to `tagProducts` with the scene's `tagId`.
 * `productsArrived` checks the reply, and a good page 1 also rebuilds the header record that
 * `headerForSection` hands to the header.
 */
#include "home/RPTagDetailViewController.h"

#include "ui/shared/CatalogCalls.h"
#include "ui/shared/SceneOpener.h"

#include "home/ProductGrid.h"
#include "home/RPCollectionReusableView.h"

using platform::Value;

void RPTagDetailViewController::registerScene()
{
    SceneOpener::registerScreen<TagDetailScene, RPTagDetailViewController>();
}

void RPTagDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    startPaging(productgrid::install<RPCollectionReusableView, RPTagDetailViewController>(*this));
    setUpCenterTitle(QStringLiteral("标签详情"));
}

void RPTagDetailViewController::requestPage(const RecordPager::Request &request)
{
    CatalogCalls::tagProducts(
        m_inputs.tagId, request.page,
        [page = sharedAs<RPTagDetailViewController>(), request](const ResponseEnvelope &envelope) {
            page->listArrived(request, envelope);
        });
}

// The first page names the list again.
void RPTagDetailViewController::listArrived(const RecordPager::Request &request,
                                            const ResponseEnvelope &envelope)
{
    const std::optional<Value> reply = productsArrived(request, envelope, QStringLiteral("result"));
    // Only page 1 refreshes the header. Later pages only add products, and a failed reply leaves
    // the old header record as it was.
    if (!reply || request.page != 1) return;
    // `emplace` replaces any earlier record, so a reloaded page 1 starts from a fresh record and
    // keeps no stale fields.
    m_tagEntity.emplace();
    m_tagEntity->initNewWithDictionary(*reply);
}

std::shared_ptr<platform::ReusableView> RPTagDetailViewController::headerForSection(
    platform::CollectionView &collectionView, int section)
{
    auto header = std::static_pointer_cast<RPCollectionReusableView>(
        collectionView.dequeueReusableHeader(productgrid::kHeader, section));
    // Before page 1 arrives, the header receives null.
    header->initWithEntity(m_tagEntity ? &*m_tagEntity : nullptr);
    return header;
}

QSizeF RPTagDetailViewController::referenceSizeForHeader(platform::CollectionView &, int)
{
    // The header's height is fixed and does not depend on the record.
    return QSizeF(platform::screen::width(), RPCollectionReusableView::kHeight);
}
