#pragma once

#include <QString>

#include <memory>

#include "platform/ui/Button.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

// A target of the share panel: its icon above its title, laid out by the button's own size.
class RPShareBtn : public platform::Button {
public:
    using Button::Button;

    // Sent to a button that already has its frame (bw × bh): the icon bw square, centred; the title
    // centred in a 20-point band 20 points above the bottom (10 on a 480-point-high screen).
    void initWithTitl(const QString &title, const QString &pic);

    std::shared_ptr<platform::ImageView> picIV;
    std::shared_ptr<platform::Label> titleLBl;
};
