#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/ui/TableViewCell.h"

class RPWaitForPostModel;

namespace platform {
class Button;
class ImageView;
class Label;
class TextView;
}  // namespace platform

// One order of the awaiting-receipt list: its products (pictures, and the title, variant and count of a
// single one), a box with where its parcel is, its total and "确认收货". The product area opens the
// order's detail, the box the parcel's trace.
class RPWaitForGoodsTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 209.5;

    RPWaitForGoodsTableViewCell();

    void initWithEntity(const RPWaitForPostModel &order);

    std::function<void()> JumpTodetail;
    std::function<void()> JumpToPostDetail;
    std::function<void()> Sure;

    std::shared_ptr<platform::View> mainView;
    std::array<std::shared_ptr<platform::ImageView>, 3> productImages;
    std::shared_ptr<platform::ImageView> more;
    std::shared_ptr<platform::Label> moreCountLabel;
    std::shared_ptr<platform::TextView> titleLabel;
    std::shared_ptr<platform::Label> skuDetail;
    std::shared_ptr<platform::Label> countLabel;
    std::shared_ptr<platform::Button> JumpTodetailBtn;
    std::shared_ptr<platform::Button> JumpToPostBtn;
    std::shared_ptr<platform::TextView> postDetail;
    std::shared_ptr<platform::Label> timeLabel;
    std::shared_ptr<platform::Label> postSn;
    std::shared_ptr<platform::Label> costLabel;
    std::shared_ptr<platform::Button> btn;
};
