#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

class RPNewsDailyEntity;

namespace platform {
class ImageView;
class Label;
}  // namespace platform

// One liked report: its wide picture, with a placeholder until the first picture arrives, and its title
// in white on a gradient strip along the picture's lower edge. A report's picture fades in once.
class RPNewsDailyTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kFadeDuration = 0.2;

    RPNewsDailyTableViewCell();

    void initWithNewsDailyEntity(const std::shared_ptr<RPNewsDailyEntity> &report);

    std::shared_ptr<platform::ImageView> dailyIamge;
    std::shared_ptr<platform::ImageView> defaultImageView;
    std::shared_ptr<platform::Label> nameLabel;

private:
    void addViews();
};
