#pragma once

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

#include "ui/base/RPBaseViewController.h"

class RPProductDetailViewController;

// Back, share and like over the product's picture at the top of its page. The screen attaches the
// like button's action.
class RPProductDetailTopView : public platform::View {
public:
    explicit RPProductDetailTopView(const QRectF &frame);

    std::weak_ptr<RPBaseViewController> baseVC;          // popped by the back button
    std::weak_ptr<RPProductDetailViewController> supVC;  // opens the share panel

    void backtoview();
    void shareClick();

    const std::shared_ptr<platform::Button> &backBtn() const { return m_backBtn; }
    const std::shared_ptr<platform::Button> &shareBtn() const { return m_shareBtn; }
    const std::shared_ptr<platform::Button> &likeBtn() const { return m_likeBtn; }

private:
    std::shared_ptr<platform::Button> m_backBtn;
    std::shared_ptr<platform::Button> m_shareBtn;
    std::shared_ptr<platform::Button> m_likeBtn;
};
