#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
class View;
}  // namespace platform

// A row of the personal centre: icon, text, arrow, and on the cart row the count badge.
class RPMyInfoTableViewCell : public platform::TableViewCell {
public:
    static constexpr auto kIdentifier = "oneCell";
    static constexpr double kHeight = 50;

    RPMyInfoTableViewCell();

    // The cart's count: no badge below 1, "..." from 100 on.
    void initWithShopCarCount(qint64 count);

    std::shared_ptr<platform::ImageView> infoImage;
    std::shared_ptr<platform::Label> infoName;
    std::shared_ptr<platform::ImageView> backIamgeView;
    std::shared_ptr<platform::Label> shopCarCountLabel;
    std::shared_ptr<platform::View> lineView;
    qint64 count = 0;
};
