#pragma once

#include <QRectF>

#include <memory>

#include "platform/ui/View.h"

class RPMyInfoViewController;

namespace platform {
class ImageView;
class Label;
}  // namespace platform

// The personal centre's stretchy header: the yellow base picture (a tap opens the profile, or the
// login), the round avatar and the nickname, laid out anew for every height the header takes.
class RPMyInfoHeaderView : public platform::View {
public:
    explicit RPMyInfoHeaderView(const QRectF &frame);

    void addViews();
    // Places the avatar and the nickname for the header's current size.
    void layoutContent();

    std::shared_ptr<platform::ImageView> baseImageView;
    std::shared_ptr<platform::ImageView> nameImage;
    std::shared_ptr<platform::Label> nameLabel;
    std::weak_ptr<RPMyInfoViewController> myInfoVC;
};
