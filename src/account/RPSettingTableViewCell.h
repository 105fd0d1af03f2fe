#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
class View;
}  // namespace platform

// A row of the settings: icon, text, arrow and separator.
class RPSettingTableViewCell : public platform::TableViewCell {
public:
    static constexpr auto kIdentifier = "cell";
    static constexpr double kHeight = 50;

    RPSettingTableViewCell();

    void addViews();

    std::shared_ptr<platform::ImageView> settingImage;
    std::shared_ptr<platform::Label> settingName;
    std::shared_ptr<platform::ImageView> backIamgeView;
    std::shared_ptr<platform::View> lineView;
};
