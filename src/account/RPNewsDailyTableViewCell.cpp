/*
 * Builds a table row that shows a report's picture under a centred placeholder, with its title on
 * a gradient strip inside the picture, and fills the row from a report. The fade-in state lives on
 * the report itself (haveAnimation), so a report's picture fades in only once, however many cells
 * show it.
 */
#include "account/RPNewsDailyTableViewCell.h"

#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "account/records/RPNewsDailyEntity.h"

RPNewsDailyTableViewCell::RPNewsDailyTableViewCell()
{
    // Row height is the screen's height divided by 2.6; e.g. 667 gives about 256.5 points, of
    // which the picture takes all but the top 10.
    setFrame(QRectF(0, 0, platform::screen::width(), platform::screen::height() / 2.6));
    setBackgroundColor(smallviews::pageGrey());
    setSelectionStyle(SelectionStyle::None);
    addViews();
}

void RPNewsDailyTableViewCell::addViews()
{
    const double w = width();
    const double rowHeight = height();
    dailyIamge = platform::makeView<platform::ImageView>(QRectF(0, 10, w, rowHeight - 10));
    dailyIamge->setClipsToBounds(true);
    addSubview(dailyIamge);
    defaultImageView = platform::makeView<platform::ImageView>(
        QRectF(0, 10, w, rowHeight - 10), platform::Image::named(QStringLiteral("未加载-狗头")));
    defaultImageView->setContentMode(platform::ImageView::ContentMode::Center);
    // Added after the picture, the placeholder lies on top of it until the first picture arrives.
    addSubview(defaultImageView);
    // The strip starts 29 points above the picture's bottom and is 30 tall, so the picture's
    // clipping cuts its last point.
    auto strip = platform::makeView<platform::ImageView>(
        QRectF(0, dailyIamge->height() - 29, platform::screen::width(), 30),
        platform::Image::named(QStringLiteral("jianbian")));
    dailyIamge->addSubview(strip);
    nameLabel = platform::makeView<platform::Label>(QRectF(5, 1, dailyIamge->width() - 5, 30));
    nameLabel->setTextColor(Qt::white);
    nameLabel->setCornerRadius(5);
    nameLabel->setClipsToBounds(true);
    strip->addSubview(nameLabel);
}

void RPNewsDailyTableViewCell::initWithNewsDailyEntity(const std::shared_ptr<RPNewsDailyEntity> &report)
{
    platform::ImageView *picture = dailyIamge.get();
    dailyIamge->setImageWithURL(
        QUrl(report->imageUrl), platform::Image(),
        [this, picture, report](const platform::Image &image, platform::ImageSource, const QUrl &) {
            // A null image, or a report that has already faded in, leaves the picture and
            // placeholder untouched.
            if (image.isNull() || report->haveAnimation) return;
            picture->setAlpha(0);
            report->haveAnimation = true;
            // The placeholder goes for good: this row shows pictures from now on.
            if (defaultImageView) {
                defaultImageView->removeFromSuperview();
                defaultImageView.reset();
            }
            platform::Animator::animate(kFadeDuration, [picture] { picture->setAlpha(1.0); });
        });
    nameLabel->setText(report->title);
}
