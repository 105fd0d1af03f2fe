#pragma once

#include <memory>

#include "ui/base/RPBaseViewController.h"

class RPApplyforRefundViewController;

namespace platform {
class ImageView;
}

// The preview of one photo of the refund form ("图片浏览"), stretched below the bar; "删除" takes the
// photo out of the form and goes back to it.
class RPCheckPhotoViewController : public RPBaseViewController {
public:
    std::weak_ptr<RPApplyforRefundViewController> refundVC;
    std::shared_ptr<platform::ImageView> photoView;

    void viewDidLoad() override;
    void rightBarItemPress(platform::Button *sender) override;
};
