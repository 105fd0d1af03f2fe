#pragma once

#include <memory>

#include "platform/ui/IndexPath.h"

namespace platform {

class CollectionView;
class CollectionViewCell;
class ReusableView;

// Which items a grid has and the view of each, and its section headers. Held weakly by the grid (the
// screen that owns the grid is usually its data source, and passes itself as a table's does; see
// TableViewDataSource); when it is gone the grid shows nothing.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;

    virtual int numberOfSections(CollectionView &) { return 1; }
    virtual int numberOfItems(CollectionView &, int section) = 0;
    // Usually CollectionView::dequeueReusableCell(identifier, indexPath), filled for the item.
    virtual std::shared_ptr<CollectionViewCell> cellForItem(CollectionView &, const IndexPath &indexPath) = 0;
    // The header of a section whose header size is not empty, asked (and filled) every time it comes
    // into view; usually CollectionView::dequeueReusableHeader(identifier, section).
    virtual std::shared_ptr<ReusableView> headerForSection(CollectionView &, int /*section*/)
    {
        return nullptr;
    }
};

}  // namespace platform
