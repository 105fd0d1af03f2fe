/*
 * Builds the floating bar of three buttons, sized from the frame's height, and routes two of their
 * taps to screens it holds weakly. The back button pops the navigation stack of baseVC, and the
 * share button asks supVC for its share panel. Each does nothing once its screen is gone.
 */
#include "product/RPProductDetailTopView.h"

#include "platform/ui/NavigationController.h"

#include "product/RPProductDetailViewController.h"

RPProductDetailTopView::RPProductDetailTopView(const QRectF &frame) : View(frame)
{
    const double height = frame.height();
    m_backBtn = platform::makeView<platform::Button>(QRectF(10.5, 0, height, height));
    m_backBtn->setImage(platform::Image::named(QStringLiteral("返回2")));
    m_backBtn->setImageEdgeInsets(platform::EdgeInsets{-2.2, 0, 0, 0});
    m_backBtn->addAction([this](platform::Button &) { backtoview(); });
    // The share button sits 40 points in from the right edge and the like button 40 points left of
    // it, so on a 375-point screen they start at 335 and 295.
    m_shareBtn = platform::makeView<platform::Button>(QRectF(platform::screen::width() - 40, 0, 30, height));
    m_shareBtn->setImage(platform::Image::named(QStringLiteral("商品转发")));
    m_shareBtn->addAction([this](platform::Button &) { shareClick(); });
    m_likeBtn = platform::makeView<platform::Button>(QRectF(m_shareBtn->left() - 40, 0, 30, height));
    m_likeBtn->setImage(platform::Image::named(QStringLiteral("没收藏")));
    m_likeBtn->setImage(platform::Image::named(QStringLiteral("收藏")), platform::ControlState::Selected);
    addSubview(m_backBtn);
    addSubview(m_shareBtn);
    addSubview(m_likeBtn);
}

void RPProductDetailTopView::backtoview()
{
    const auto screen = baseVC.lock();
    if (screen && screen->navigationController()) screen->navigationController()->popViewController(true);
}

void RPProductDetailTopView::shareClick()
{
    if (const auto screen = supVC.lock()) screen->showBackViewWithType(RPProductDetailViewController::Share);
}
