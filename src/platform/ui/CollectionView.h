#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/ListView.h"

namespace platform {

// A grid of items in sections laid out by a vertical flow layout, asked of a data source and a
// delegate (both held weakly; see their headers). A reload asks every size once (see
// CollectionViewFlowLayout); only the items and headers on screen, plus a margin, have views, which go
// back to their reuse queues when they scroll out. Headers are asked of the data source, and so filled
// again, every time they come into view.
class CollectionView : public ListView {
public:
    enum class ScrollPosition { None, Top, CenteredVertically, Bottom };

    explicit CollectionView(const QRectF &frame = QRectF(),
                            std::shared_ptr<CollectionViewFlowLayout> layout = nullptr);
    ~CollectionView() override;

    const std::shared_ptr<CollectionViewFlowLayout> &collectionViewLayout() const;

    void setDataSource(std::weak_ptr<CollectionViewDataSource> dataSource);
    void setDelegate(std::weak_ptr<CollectionViewDelegate> delegate);

    // Registration of a class (made with its frame constructor) or a builder under a reuse identifier;
    // registering again under the same identifier replaces the earlier one.
    template <class Cell>
    void registerClass(const QString &identifier)
    {
        reuseQueue().registerBuilder(identifier,
                                     [](const QRectF &frame) { return std::make_shared<Cell>(frame); });
    }
    void registerBuilder(const QString &identifier,
                         std::function<std::shared_ptr<CollectionViewCell>()> builder);
    template <class Header>
    void registerHeaderClass(const QString &identifier)
    {
        m_headerQueue.registerBuilder(identifier,
                                      [](const QRectF &frame) { return std::make_shared<Header>(frame); });
    }
    void registerHeaderBuilder(const QString &identifier,
                               std::function<std::shared_ptr<ReusableView>()> builder);

    // A waiting view, else a new one of the registered kind; an identifier nobody registered gives a
    // plain view (logged).
    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const QString &identifier,
                                                            const IndexPath &indexPath);
    std::shared_ptr<ReusableView> dequeueReusableHeader(const QString &identifier, int section);

    // Asks the data source and the layout again (on the next layout, or the next question asked).
    void reloadData();
    int numberOfSections();
    int numberOfItems(int section);

    // Content coordinates.
    QRectF frameForItem(const IndexPath &indexPath);
    QRectF frameForHeader(int section);
    std::optional<IndexPath> indexPathForItem(const QPointF &point);

    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleItems();
    std::shared_ptr<CollectionViewCell> cellForItem(const IndexPath &indexPath);
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell *cell);
    std::shared_ptr<ReusableView> headerView(int section);

    void scrollToItem(const IndexPath &indexPath, ScrollPosition position, bool animated);
    // Selection from code: no delegate call; a null index path deselects.
    void selectItem(const std::optional<IndexPath> &indexPath, bool animated, ScrollPosition position);
    void deselectItem(const IndexPath &indexPath, bool animated);
    std::optional<IndexPath> indexPathForSelectedItem() const;

    void layoutSubviews() override;

protected:
    void contentOffsetDidChange() override;
    std::shared_ptr<ListCell> makeCell(const IndexPath &indexPath) override;
    void willDisplayCell(ListCell &cell, const IndexPath &indexPath) override;
    void didSelectByTouch(const IndexPath &indexPath) override;
    void didDeselectByTouch(const IndexPath &indexPath) override;

private:
    std::shared_ptr<CollectionViewDataSource> dataSource() const;
    std::shared_ptr<CollectionViewDelegate> gridDelegate() const;
    void updateLayoutIfNeeded();
    void layoutVisibleContent();
    void placeHeaders(const QRectF &rect);
    void recycleHeaders();

    std::shared_ptr<CollectionViewFlowLayout> m_layout;
    std::weak_ptr<CollectionViewDataSource> m_dataSource;
    std::weak_ptr<CollectionViewDelegate> m_delegate;
    ReuseQueue m_headerQueue;
    std::map<int, std::shared_ptr<ReusableView>> m_headers;
    bool m_needsReload = true;
    double m_preparedWidth = -1;
    bool m_laying = false;
};

}  // namespace platform
