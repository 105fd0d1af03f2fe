/*
 * Builds the header's views once, then places them from the header's current size. layoutContent
 * can run again whenever the header's frame changes, and it scales the avatar and label to match.
 */
#include "account/RPMyInfoHeaderView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

RPMyInfoHeaderView::RPMyInfoHeaderView(const QRectF &frame) : platform::View(frame)
{
    setBackgroundColor(smallviews::headerOrange());
    addViews();
}

void RPMyInfoHeaderView::addViews()
{
    baseImageView = platform::makeView<platform::ImageView>();
    baseImageView->setBackgroundColor(smallviews::yellow());
    baseImageView->setUserInteractionEnabled(true);
    addSubview(baseImageView);

    nameImage = platform::makeView<platform::ImageView>(
        QRectF(), platform::Image::named(QStringLiteral("未登录-头像")));
    nameImage->setBorderWidth(2);
    nameImage->setBorderColor(Qt::white);
    nameImage->setClipsToBounds(true);
    baseImageView->addSubview(nameImage);

    nameLabel = platform::makeView<platform::Label>();
    nameLabel->setTextAlignment(platform::HorizontalAlignment::Center);
    nameLabel->setTextColor(smallviews::ink());
    nameLabel->setText(QStringLiteral("童鞋你还未登录！请先登录"));
    baseImageView->addSubview(nameLabel);
    layoutContent();
}

void RPMyInfoHeaderView::layoutContent()
{
    const double w = width();
    const double h = height();
    baseImageView->setFrame(bounds());
    const double side = w / 5;
    // The avatar is a centred square one fifth of the width. Its corner radius is half its side,
    // which makes it round.
    nameImage->setFrame(QRectF(w / 2 - side / 2, h / 2 - side / 2, side, side));
    nameImage->setCornerRadius(side / 2);
    // The name sits lower on 480-tall screens. For h = 200, its centre is at about 154 there and
    // about 143 elsewhere, with the label 21 tall.
    const double labelCentre = platform::screen::height() == 480 ? h / 1.3 : h / 1.4;
    nameLabel->setFrame(QRectF(0, labelCentre - 21.0 / 2, w, 21));
}
