#pragma once

#include "platform/ui/CollectionViewCell.h"

#include "home/HomeScreenLink.h"

// Base of the home feed's cells that answer their own taps: they open their scenes onto the feed's
// navigation controller (HomeScreenLink).
class RPHomeBaseCollectionViewCell : public platform::CollectionViewCell, public HomeScreenLink {
public:
    using CollectionViewCell::CollectionViewCell;

protected:
    // Cells of the feed are as wide as the screen; each block decides its own height.
    void setCellSize(double height);
};
