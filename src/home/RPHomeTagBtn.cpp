#include "home/RPHomeTagBtn.h"

#include <QUrl>

#include "platform/ui/Animator.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

namespace {

constexpr double kPictureSize = 46;

}  // namespace

RPHomeTagBtn::RPHomeTagBtn(const QRectF &frame) : platform::Button(frame)
{
    const double width = frame.width();
    m_picImageView = platform::makeView<platform::ImageView>(QRectF(0, 0, kPictureSize, kPictureSize));
    m_picImageView->setCenter(QPointF(width / 2, kPictureSize / 2));
    addSubview(m_picImageView);
    m_titleLbl = platform::makeView<platform::Label>(QRectF(0, 52, width, 20));
    m_titleLbl->setTextAlignment(platform::HorizontalAlignment::Center);
    m_titleLbl->setFont(platform::Font::system(13));
    addSubview(m_titleLbl);
}

void RPHomeTagBtn::initWithEntity(const RPHomeTagEntity &entity)
{
    platform::ImageView *picture = m_picImageView.get();
    // Only a picture read back from the disk cache fades in. The view abandons this load when it goes,
    // so `picture` is alive whenever the completion runs.
    m_picImageView->setImageWithURL(
        QUrl(entity.tagImageUrl), platform::Image(),
        [picture](const platform::Image &image, platform::ImageSource source, const QUrl &) {
            if (image.isNull() || source != platform::ImageSource::DiskCache) return;
            picture->setAlpha(0);
            platform::Animator::animate(kFadeDuration, [picture] { picture->setAlpha(1); });
        });
    m_titleLbl->setText(entity.tagTitle);
    m_titleLbl->setTextColor(smallviews::colour(entity.tagColor));
}
