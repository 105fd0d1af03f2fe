#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
class TextView;
}  // namespace platform

struct PurchaseLine;

// One line of the product list: picture, title, SKU description, price and count.
class RPOrderProductTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 100;

    explicit RPOrderProductTableViewCell(const QRectF &frame = QRectF());

    void initWithEntity(const PurchaseLine &line);

    std::shared_ptr<platform::ImageView> Pic;
    std::shared_ptr<platform::TextView> tilte;
    std::shared_ptr<platform::Label> detail;
    std::shared_ptr<platform::Label> money;
    std::shared_ptr<platform::Label> countlabel;
};
