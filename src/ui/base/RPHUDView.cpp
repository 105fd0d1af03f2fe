#include "ui/base/RPHUDView.h"

#include "platform/ui/ProgressHUD.h"

RPHUDView::RPHUDView(Token, const QRectF &frame) : View(frame) {}

std::shared_ptr<RPHUDView> RPHUDView::initWithFrame(const QRectF &frame)
{
    auto view = std::make_shared<RPHUDView>(Token(), frame);
    view->m_hud = platform::ProgressHUD::show(view.get(), true);
    return view;
}
