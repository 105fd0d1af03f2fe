/*
 * Shared sizes, colours and views for the home feed's blocks. Tap handling passes the tapped
 * view's tag to the handler, so one handler can serve several pictures or tiles.
 */
#include "home/HomeCellParts.h"

#include <QString>

#include "platform/media/Image.h"
#include "platform/ui/TapGestureRecognizer.h"

#include "ui/base/SmallViews.h"

namespace homecellparts {

// On a 320-point screen this is 160 + 189 = 349 points.
double blockHeight() { return platform::screen::width() / 2 + 189; }

QColor black(double alpha)
{
    QColor color(Qt::black);
    // alpha runs from 0, clear, to 1, opaque.
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

std::shared_ptr<platform::View> makeHairline(double top)
{
    constexpr double kHairline = 0.5;
    return smallviews::filled(QRectF(0, top, platform::screen::width(), kHairline), smallviews::lineGrey());
}

void addTapAction(platform::View &view, std::function<void(int tag)> onTap)
{
    view.setUserInteractionEnabled(true);
    auto tap = platform::TapGestureRecognizer::make();
    tap->addAction([onTap = std::move(onTap)](platform::GestureRecognizer &recognizer) {
        // The tag is read when the tap happens, so retagging the view later changes what onTap
        // receives; a recogniser with no view calls nothing.
        if (auto *tapped = recognizer.view()) onTap(tapped->tag());
    });
    view.addGestureRecognizer(tap);
}

std::shared_ptr<platform::ImageView> makeTappablePicture(const QRectF &frame,
                                                         std::function<void(int tag)> onTap)
{
    auto picture = platform::makeView<platform::ImageView>(frame);
    addTapAction(*picture, std::move(onTap));
    return picture;
}

void addPointer(platform::ImageView &picture)
{
    constexpr double kWidth = 13;
    constexpr double kHeight = 7;
    const QRectF bounds = picture.bounds();
    // The 13 by 7 triangle is centred across the picture and sits flush on its bottom edge, so the
    // picture needs its final frame before this call.
    picture.addSubview(platform::makeView<platform::ImageView>(
        QRectF(bounds.center().x() - kWidth / 2, bounds.bottom() - kHeight, kWidth, kHeight),
        platform::Image::named(QStringLiteral("home小三角"))));
}

}  // namespace homecellparts
