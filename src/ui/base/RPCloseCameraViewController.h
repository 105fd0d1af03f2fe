#pragma once

#include <memory>

#include "ui/base/RPBaseViewController.h"

namespace platform {
class Label;
}

// The notice shown, presented modally, in place of the camera or the photo album when the user has
// refused the client access to it; "关闭" closes it.
class RPCloseCameraViewController : public RPBaseViewController {
public:
    static constexpr int kAlbumRefused = 1;
    static constexpr int kCameraRefused = 2;

    // 1: the photo album was refused; any other value: the camera was.
    int state = 0;

    // The notice text, under the padlock.
    const std::shared_ptr<platform::Label> &noticeLabel() const { return m_notice; }

    void viewDidLoad() override;
    void rightBarItemPress(platform::Button *sender) override;

private:
    std::shared_ptr<platform::Label> m_notice;
};
