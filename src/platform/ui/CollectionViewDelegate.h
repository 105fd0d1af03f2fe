#pragma once

#include <QSizeF>

#include "platform/ui/EdgeInsets.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollViewDelegate.h"

namespace platform {

class CollectionView;
class CollectionViewCell;

// Sizes and spacings of a grid's flow layout, display and selection of its items, and the scroll
// events. Every call is optional; the size calls default to the flow layout's own settings. Held
// weakly, like the data source. The size calls are made once per item per reload.
class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual QSizeF sizeForItem(CollectionView &, const IndexPath &);
    virtual EdgeInsets insetForSection(CollectionView &, int section);
    virtual double minimumLineSpacing(CollectionView &, int section);
    virtual double minimumInteritemSpacing(CollectionView &, int section);
    // Only the height counts (the header is as wide as the grid); a height of 0 means no header.
    virtual QSizeF referenceSizeForHeader(CollectionView &, int section);

    // Just before an item's cell is shown (each time it comes into view).
    virtual void willDisplayCell(CollectionView &, CollectionViewCell &, const IndexPath &) {}
    // A tap selected the item (selection from code does not call this).
    virtual void didSelectItem(CollectionView &, const IndexPath &) {}
    virtual void didDeselectItem(CollectionView &, const IndexPath &) {}
};

}  // namespace platform
