#pragma once

#include <memory>

#include "platform/ui/View.h"

namespace platform {
class ProgressHUD;
}

// A plain cover that shows the loading spinner from the moment it is made. List screens lay it over
// their content while the first page loads, set its background and remove it when the reply arrives.
class RPHUDView : public platform::View {
    // Only initWithFrame makes one, since a view can show an overlay on itself only once it is shared.
    struct Token {
        explicit Token() = default;
    };

public:
    static std::shared_ptr<RPHUDView> initWithFrame(const QRectF &frame);
    RPHUDView(Token, const QRectF &frame);

    const std::shared_ptr<platform::ProgressHUD> &hud() const { return m_hud; }

private:
    std::shared_ptr<platform::ProgressHUD> m_hud;
};
