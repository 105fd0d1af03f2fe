#pragma once

#include <memory>
#include <vector>

#include "platform/ui/View.h"

#include "orders/records/RPMyIndentEntity.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

// The head of one order in the review lists: a grey gap, then the time the order was placed and its
// number.
class RPMySectionsView : public platform::View {
public:
    static constexpr double kHeight = 44;

    // The head of a section of the items of one order.
    RPMySectionsView(const QRectF &frame, const std::vector<RPMyIndentEntity> &items);

    RPMyIndentEntity model;
    std::shared_ptr<platform::ImageView> clockImageView;
    std::shared_ptr<platform::Label> clockLabel;
    std::shared_ptr<platform::Label> orderIdLabel;
    // The rule above the grey gap; the first section has none.
    std::shared_ptr<platform::View> sepView;
};
