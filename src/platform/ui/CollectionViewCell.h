#pragma once

#include "platform/ui/ListCell.h"

namespace platform {

// An item of a CollectionView. The constructor gets the item's frame, so a subclass can build its
// content from the item's size, as the phone's cells do; it is filled each time the data source hands
// the item out. The selected background (none by default) shows while it is selected or highlighted.
class CollectionViewCell : public ListCell {
public:
    explicit CollectionViewCell(const QRectF &frame = QRectF());
};

}  // namespace platform
