#pragma once

#include <memory>

#include "platform/ui/CollectionViewCell.h"

namespace platform {
class ImageView;
}

// A photo thumbnail of the strips where a shopper adds photos (an after-sale claim, a review): the
// picture fitted whole into the cell, framed by a hairline. The strip's owner sets the picture.
class RPAfterServiceCell : public platform::CollectionViewCell {
public:
    explicit RPAfterServiceCell(const QRectF &frame = QRectF());

    std::shared_ptr<platform::ImageView> imageV;
};
