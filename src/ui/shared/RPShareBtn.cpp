/*
 * Lays out a share target inside its existing frame: a square icon as wide as the button, centred
 * on it, and a centred title band near the bottom.
 */
#include "ui/shared/RPShareBtn.h"

#include "platform/media/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

void RPShareBtn::initWithTitl(const QString &title, const QString &pic)
{
    const double bw = width();
    const double bh = height();
    picIV = std::make_shared<platform::ImageView>(QRectF(0, 0, bw, bw), platform::Image::named(pic));
    picIV->setCenter(QPointF(bw / 2, bh / 2));
    addSubview(picIV);

    // A 90-point-high button puts the band at y 70, or at y 80 on a 480-point screen, where it
    // then runs 10 points past the bottom.
    const double titleTop = platform::screen::height() == 480 ? bh - 10 : bh - 20;
    titleLBl = std::make_shared<platform::Label>(QRectF(0, titleTop, bw, 20));
    titleLBl->setText(title);
    titleLBl->setTextAlignment(platform::HorizontalAlignment::Center);
    titleLBl->setTextColor(smallviews::ink());
    addSubview(titleLBl);
}
