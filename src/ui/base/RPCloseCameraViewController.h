#pragma once

#include <memory>

#include "platform/media/PhotoPicker.h"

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

    // Presents the notice over `presenter` when the user refused the client `source`; true when it did,
    // so the caller opens nothing.
    static bool presentIfRefused(platform::ViewController &presenter, platform::PhotoPicker::Source source);

    // The notice text, under the padlock.
    const std::shared_ptr<platform::Label> &noticeLabel() const { return m_notice; }

    void viewDidLoad() override;
    void rightBarItemPress(platform::Button *sender) override;

private:
    std::shared_ptr<platform::Label> m_notice;
};
