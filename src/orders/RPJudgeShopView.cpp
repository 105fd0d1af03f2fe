/*
 * Builds the header of one item's review: the product image with a rounded clip, the title, the
 * variant text, a star rating view and a label beside it. The constructor only lays these out. The
 * screen that owns this view sets the score view's delegate and fills starLabel when a rating is
 * chosen.
 */
#include "orders/RPJudgeShopView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/RPProductScoreView.h"

RPJudgeShopView::RPJudgeShopView(const QRectF &frame, const RPMyIndentEntity &item) : View(frame), model(item)
{
    setBackgroundColor(Qt::white);
    judgeImageView = platform::makeView<platform::ImageView>(QRectF(10, 10, 80, 80));
    judgeImageView->setCornerRadius(4);
    judgeImageView->setClipsToBounds(true);
    // The named image is shown until the remote image loads, or in its place if the load fails.
    judgeImageView->setImageWithURL(QUrl(item.imageUrl), platform::Image::named(QStringLiteral("baseDog")));
    titleTV = smallviews::textBlock(QRectF(92, 1, frame.width() - 110, 40), 13, smallviews::ink());
    titleTV->setText(item.title);
    shopTypeLabel =
        smallviews::label(QRectF(97, 48, titleTV->width(), 20), QString(), 11, smallviews::grey());
    shopTypeLabel->setText(item.skuDesc);
    scoreView = platform::makeView<RPProductScoreView>(QRectF(75, 72, 180, 19));
    // The label starts empty and overlaps the right end of scoreView's frame. It stays empty until
    // changeLevel writes the word for the rating.
    starLabel = smallviews::label(QRectF(195, 72, 70, 20), QString(), 13, smallviews::ink());
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             judgeImageView, titleTV, shopTypeLabel, scoreView, starLabel}) {
        addSubview(view);
    }
}
