#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
class View;
}  // namespace platform

class RPProductDetailEntity;

// The product row of the buy-now confirmation: picture, title, recommendation and the unit price (the
// flash price during the product's flash sale).
class RPOrderSureProductDesriTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 100;

    explicit RPOrderSureProductDesriTableViewCell(const QRectF &frame = QRectF());

    void initWithEntity(const RPProductDetailEntity &entity);

    std::shared_ptr<platform::ImageView> picImageView;
    std::shared_ptr<platform::Label> title;
    std::shared_ptr<platform::Label> desriLbl;
    std::shared_ptr<platform::Label> priceLbl;
    // The divider, added by the first fill.
    std::shared_ptr<platform::View> spaceView;
};
