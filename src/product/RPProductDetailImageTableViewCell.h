#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

#include "product/records/RPProductDetailImageEntity.h"

namespace platform {
class ImageView;
}

// One picture of the product's picture-text description at the full screen width, with a loading
// placeholder in the middle of its room until it arrives.
class RPProductDetailImageTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kPlaceholderSide = 120;

    explicit RPProductDetailImageTableViewCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    void initCellWithEntity(const RPProductDetailImageEntity &entity);

    const std::shared_ptr<platform::ImageView> &productIamgeView() const { return m_productIamgeView; }
    const std::shared_ptr<platform::ImageView> &defaultImageView() const { return m_defaultImageView; }

private:
    std::shared_ptr<platform::ImageView> m_productIamgeView;
    std::shared_ptr<platform::ImageView> m_defaultImageView;
};
