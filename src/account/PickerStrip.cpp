/*
 * Makes the 40-point strip with its two titled buttons pinned to the left and right edges of the
 * given width.
 */
#include "account/PickerStrip.h"

#include "platform/ui/Button.h"

#include "ui/base/SmallViews.h"

namespace {

std::shared_ptr<platform::Button> stripButton(const QRectF &frame, const QString &title)
{
    auto button = platform::makeView<platform::Button>(frame);
    button->setTitle(title);
    button->setTitleColor(smallviews::ink());
    return button;
}

}  // namespace

std::shared_ptr<PickerStrip> PickerStrip::make(double width)
{
    auto strip = platform::makeView<PickerStrip>(QRectF(0, 0, width, kHeight));
    strip->canleBtn = stripButton(QRectF(0, 5, 120, 30), QStringLiteral("取消"));
    // The right button sits 120 points in from the edge: for a width of 375 it starts at x = 255.
    strip->addButton = stripButton(QRectF(width - 120, 5, 120, 30), QStringLiteral("确定"));
    strip->addSubview(strip->canleBtn);
    strip->addSubview(strip->addButton);
    return strip;
}

PickerStrip::PickerStrip(const QRectF &frame) : platform::View(frame) {}
