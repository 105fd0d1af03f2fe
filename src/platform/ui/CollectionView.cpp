/*
 * Runs a grid view on top of ListView, with item counts from a weakly held data source, geometry
 * from a CollectionViewFlowLayout, and sizes from an optional delegate. Every geometry question
 * first calls updateLayoutIfNeeded, which prepares the layout again only after reloadData or when
 * the width has changed since the last prepare. layoutVisibleContent then asks the layout which
 * items and headers meet the prefetch rectangle. Cells are handed to the base through placeCells,
 * using the makeCell and willDisplayCell overrides. Headers are kept in m_headers by section and
 * go back to m_headerQueue when they leave the rectangle.
 */
#include "platform/ui/CollectionView.h"

#include <QDebug>

#include <algorithm>
#include <set>

#include "platform/foundation/LogCategories.h"

namespace platform {

// A null layout is replaced by a default flow layout, so m_layout is never null afterwards and the
// other methods dereference it without checking.
CollectionView::CollectionView(const QRectF &frame, std::shared_ptr<CollectionViewFlowLayout> layout)
    : ListView(frame), m_layout(layout ? std::move(layout) : std::make_shared<CollectionViewFlowLayout>())
{
}

CollectionView::~CollectionView() = default;

const std::shared_ptr<CollectionViewFlowLayout> &CollectionView::collectionViewLayout() const
{
    return m_layout;
}

void CollectionView::setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource)
{
    m_dataSource = std::move(dataSource);
    // A new source makes the old counts and cells stale, so the grid reloads on the next layout
    // pass or the next question asked.
    reloadData();
}

void CollectionView::setDelegate(std::weak_ptr<CollectionViewDelegate> delegate)
{
    // The base scroll view gets the same object for scroll events; the grid keeps its own typed
    // copy for size, display and selection calls, and reloads because the sizes may differ.
    ScrollView::setDelegate(delegate);
    m_delegate = std::move(delegate);
    reloadData();
}

std::shared_ptr<CollectionViewDataSource> CollectionView::dataSource() const { return m_dataSource.lock(); }

std::shared_ptr<CollectionViewDelegate> CollectionView::gridDelegate() const { return m_delegate.lock(); }

void CollectionView::registerBuilder(const QString &identifier,
                                     std::function<std::shared_ptr<CollectionViewCell>()> builder)
{
    // The frame the queue passes is dropped here, unlike with registerClass, so such a cell starts
    // with whatever frame its builder gives it.
    reuseQueue().registerBuilder(identifier,
                                 [builder = std::move(builder)](const QRectF &) { return builder(); });
}

void CollectionView::registerHeaderBuilder(const QString &identifier,
                                           std::function<std::shared_ptr<ReusableView>()> builder)
{
    m_headerQueue.registerBuilder(identifier,
                                  [builder = std::move(builder)](const QRectF &) { return builder(); });
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const QString &identifier,
                                                                        const IndexPath &indexPath)
{
    // The frame comes from the prepared layout, so it is only correct once updateLayoutIfNeeded
    // has run, as it has when the data source is called during layoutVisibleContent. A view that
    // is not a CollectionViewCell fails the cast and falls through to the plain cell.
    const QRectF frame = m_layout->frameForItem(indexPath);
    if (auto cell = std::dynamic_pointer_cast<CollectionViewCell>(reuseQueue().dequeue(identifier, frame)))
        return cell;
    qCWarning(logs::ui) << "CollectionView: no cell registered for" << identifier;
    auto cell = std::make_shared<CollectionViewCell>(frame);
    cell->setReuseIdentifier(identifier);
    return cell;
}

std::shared_ptr<ReusableView> CollectionView::dequeueReusableHeader(const QString &identifier, int section)
{
    const QRectF frame = m_layout->frameForHeader(section);
    if (auto header = m_headerQueue.dequeue(identifier, frame)) return header;
    qCWarning(logs::ui) << "CollectionView: no header registered for" << identifier;
    auto header = std::make_shared<ReusableView>(frame);
    header->setReuseIdentifier(identifier);
    return header;
}

void CollectionView::reloadData()
{
    // Only marks the grid as dirty; the work happens in updateLayoutIfNeeded, so several reloads
    // in a row cost one pass.
    m_needsReload = true;
    setNeedsLayout();
}

void CollectionView::updateLayoutIfNeeded()
{
    // Both flags start dirty (m_needsReload true, m_preparedWidth -1), so the first call always
    // prepares. A change of height alone never prepares again, because the layout depends only on
    // the width.
    if (!m_needsReload && bounds().width() == m_preparedWidth) return;
    const bool reload = m_needsReload;
    m_needsReload = false;
    // Only a reload drops views and the selection; a width change keeps them, since the index
    // paths stay the same.
    if (reload) {
        recycleCells();
        recycleHeaders();
        forgetSelection();
    }
    std::vector<int> counts;
    // With no data source, or one that has been destroyed, counts stays empty and the layout
    // prepares zero sections. A negative section count such as -3 is taken as 0.
    if (const auto source = dataSource()) {
        counts.resize(static_cast<std::size_t>(std::max(0, source->numberOfSections(*this))));
        for (std::size_t s = 0; s < counts.size(); ++s)
            counts[s] = source->numberOfItems(*this, static_cast<int>(s));
    }
    m_preparedWidth = bounds().width();
    const auto delegate = gridDelegate();
    // delegate may be null, and the layout then uses its own defaults; the local shared_ptr keeps
    // the delegate alive for the whole prepare pass.
    m_layout->prepare(*this, counts, m_preparedWidth, delegate.get());
    setContentSize(m_layout->contentSize());
}

int CollectionView::numberOfSections()
{
    updateLayoutIfNeeded();
    return m_layout->numberOfSections();
}

int CollectionView::numberOfItems(int section)
{
    updateLayoutIfNeeded();
    return m_layout->numberOfItems(section);
}

QRectF CollectionView::frameForItem(const IndexPath &indexPath)
{
    updateLayoutIfNeeded();
    return m_layout->frameForItem(indexPath);
}

QRectF CollectionView::frameForHeader(int section)
{
    updateLayoutIfNeeded();
    return m_layout->frameForHeader(section);
}

std::optional<IndexPath> CollectionView::indexPathForItem(const QPointF &point)
{
    updateLayoutIfNeeded();
    // A tiny rectangle at the point narrows the search to the lines that reach it. Items are
    // centred in lines that may be taller than they are, so the contains test rejects a point in
    // the gap above or below an item.
    for (const IndexPath &indexPath : m_layout->itemsIn(QRectF(point, QSizeF(0.01, 0.01))))
        if (m_layout->frameForItem(indexPath).contains(point)) return indexPath;
    return std::nullopt;
}

void CollectionView::layoutSubviews()
{
    ScrollView::layoutSubviews();
    layoutVisibleContent();
}

void CollectionView::contentOffsetDidChange() { layoutVisibleContent(); }

void CollectionView::layoutVisibleContent()
{
    if (m_laying) return;  // a data source that asks the grid something while handing out a cell
    m_laying = true;
    auto alive = retainSelf();
    updateLayoutIfNeeded();
    const QRectF rect = prefetchRect();
    placeCells(m_layout->itemsIn(rect),
               [this](const IndexPath &indexPath) { return m_layout->frameForItem(indexPath); });
    placeHeaders(rect);
    // Cleared only after both cells and headers are placed, so a data-source call during placement
    // that triggers another layout returns early instead of re-entering.
    m_laying = false;
}

std::shared_ptr<ListCell> CollectionView::makeCell(const IndexPath &indexPath)
{
    const auto source = dataSource();
    // A missing data source and a null cell both end in a blank cell at the item's frame, so there
    // is always a view to place.
    std::shared_ptr<CollectionViewCell> cell = source ? source->cellForItem(*this, indexPath) : nullptr;
    if (cell) return cell;
    qCWarning(logs::ui) << "CollectionView: the data source gave no cell for section" << indexPath.section
                        << "item" << indexPath.item();
    return std::make_shared<CollectionViewCell>(m_layout->frameForItem(indexPath));
}

void CollectionView::willDisplayCell(ListCell &cell, const IndexPath &indexPath)
{
    // The static_cast relies on every cell this grid makes being a CollectionViewCell, which
    // makeCell's return type and fallback ensure.
    if (const auto delegate = gridDelegate())
        delegate->willDisplayCell(*this, static_cast<CollectionViewCell &>(cell), indexPath);
}

void CollectionView::placeHeaders(const QRectF &rect)
{
    // Headers that have left the rectangle are enqueued before any new one is asked for, so a
    // header coming into view in the same pass can reuse them.
    const std::vector<int> needed = m_layout->headersIn(rect);
    const std::set<int> keep(needed.begin(), needed.end());
    for (auto it = m_headers.begin(); it != m_headers.end();) {
        if (keep.contains(it->first)) {
            ++it;
            continue;
        }
        m_headerQueue.enqueue(it->second);
        it = m_headers.erase(it);
    }
    const auto source = dataSource();
    for (int section : needed) {
        auto found = m_headers.find(section);
        // Only sections not already in m_headers reach the data source, so a header is asked again
        // only after it has left view and come back.
        if (found == m_headers.end()) {
            // A section whose data source gives no header is remembered as such while it stays in view.
            std::shared_ptr<ReusableView> header =
                source ? source->headerForSection(*this, section) : nullptr;
            if (header) addSubview(header);
            found = m_headers.emplace(section, header).first;
        }
        // The frame is set on every pass, including for kept headers, so a change of width moves
        // them too.
        if (found->second) found->second->setFrame(m_layout->frameForHeader(section));
    }
}

void CollectionView::recycleHeaders()
{
    // Runs on reload before the layout is prepared again, so every header in view is asked of the
    // data source afresh.
    for (const auto &[section, header] : m_headers) m_headerQueue.enqueue(header);
    m_headers.clear();
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells()
{
    return laidOutCells<CollectionViewCell>();
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() { return laidOutIndexPaths(); }

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(const IndexPath &indexPath)
{
    // Runs any pending layout first, so the answer reflects the current offset and data.
    layoutIfNeeded();
    return std::static_pointer_cast<CollectionViewCell>(shownCell(indexPath));
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell *cell)
{
    return indexPathOfShownCell(cell);
}

std::shared_ptr<ReusableView> CollectionView::headerView(int section)
{
    layoutIfNeeded();
    const auto found = m_headers.find(section);
    // Null when the section is out of the rectangle, has no header, or its data source gave none.
    return found == m_headers.end() ? nullptr : found->second;
}

void CollectionView::scrollToItem(const IndexPath &indexPath, ScrollPosition position, bool animated)
{
    updateLayoutIfNeeded();
    if (!m_layout->isValid(indexPath)) {
        qCWarning(logs::ui) << "CollectionView: no item" << indexPath.item() << "in section"
                            << indexPath.section;
        return;
    }
    const QRectF item = m_layout->frameForItem(indexPath);
    // Example for a 600-point-tall view with insets 20 top and 0 bottom, offset 100 and an item
    // from 900 to 1000: visibleHeight is 580 and visibleTop is 120. Top gives 880,
    // CenteredVertically gives 950 - 20 - 290 = 640, and Bottom gives 1000 - 600 = 400. None also
    // gives 400, because the item ends below 700.
    const EdgeInsets inset = adjustedContentInset();
    const double visibleHeight = bounds().height() - inset.top - inset.bottom;
    const double visibleTop = contentOffset().y() + inset.top;
    double y = contentOffset().y();
    switch (position) {
        case ScrollPosition::Top:
            y = item.top() - inset.top;
            break;
        case ScrollPosition::CenteredVertically:
            y = item.center().y() - inset.top - visibleHeight / 2;
            break;
        case ScrollPosition::Bottom:
            y = item.bottom() - bounds().height() + inset.bottom;
            break;
        case ScrollPosition::None:
            if (item.top() < visibleTop)
                y = item.top() - inset.top;
            else if (item.bottom() > visibleTop + visibleHeight)
                y = item.bottom() - bounds().height() + inset.bottom;
            break;
    }
    // Near either end of the content the clamp wins, so such an item cannot reach the asked
    // position.
    y = std::clamp(y, minimumContentOffset().y(), maximumContentOffset().y());
    setContentOffset(QPointF(contentOffset().x(), y), animated);
}

void CollectionView::selectItem(const std::optional<IndexPath> &indexPath, bool animated,
                                ScrollPosition position)
{
    updateLayoutIfNeeded();
    // An index path out of range clears the selection just as a null one does, and then nothing
    // scrolls.
    const bool valid = indexPath && m_layout->isValid(*indexPath);
    setSelection(valid ? indexPath : std::nullopt, animated);
    if (valid && position != ScrollPosition::None) scrollToItem(*indexPath, position, animated);
}

void CollectionView::deselectItem(const IndexPath &indexPath, bool animated)
{
    // Only the currently selected path is cleared; any other path is ignored.
    if (selection() == indexPath) setSelection(std::nullopt, animated);
}

std::optional<IndexPath> CollectionView::indexPathForSelectedItem() const { return selection(); }

void CollectionView::didSelectByTouch(const IndexPath &indexPath)
{
    if (const auto delegate = gridDelegate()) delegate->didSelectItem(*this, indexPath);
}

void CollectionView::didDeselectByTouch(const IndexPath &indexPath)
{
    if (const auto delegate = gridDelegate()) delegate->didDeselectItem(*this, indexPath);
}

}  // namespace platform
