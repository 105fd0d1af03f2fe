/*
 * Shows the empty-list picture: a view covering the area below the nav bar, holding an aspect-fit
 * image that is moved upwards.
 */
#include "ui/shared/RPEmptyImageView.h"

#include "platform/media/Image.h"
#include "platform/ui/ImageView.h"

#include "ui/base/RPBaseViewController.h"

namespace {

constexpr double kRaised = 60;

}  // namespace

RPEmptyImageView::RPEmptyImageView(const QRectF &frame) : platform::View(frame)
{
    // The image starts 60 points above the view's top but keeps the view's full height, so its
    // centre sits 60 points higher. In a 600-high view it is centred at 240 instead of 300.
    emptyImageView =
        platform::makeView<platform::ImageView>(QRectF(0, -kRaised, frame.width(), frame.height()),
                                                platform::Image::named(QStringLiteral("没有相关订单")));
    emptyImageView->setContentMode(platform::ImageView::ContentMode::AspectFit);
    addSubview(emptyImageView);
}

std::shared_ptr<RPEmptyImageView> RPEmptyImageView::showInfo(platform::View &view)
{
    const double top = RPBaseViewController::kNavHeight;
    // The picture starts at kNavHeight and reaches the bottom of the screen.
    auto empty = platform::makeView<RPEmptyImageView>(
        QRectF(0, top, platform::screen::width(), platform::screen::height() - top));
    view.addSubview(empty);
    return empty;
}
