#include "ui/shared/CardPicture.h"

#include <QUrl>

#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"

namespace cardpicture {

void load(platform::ImageView &picture, const std::shared_ptr<ProductCardRecord> &record,
          const platform::Image &placeholder)
{
    platform::ImageView *view = &picture;
    // The view abandons this load when it is given another address or goes away, so `view` is alive
    // whenever the completion runs.
    picture.setImageWithURL(
        QUrl(record->imageUrl), placeholder,
        [view, record](const platform::Image &image, platform::ImageSource, const QUrl &) {
            if (image.isNull() || record->haveAnimation) return;
            view->setAlpha(0);
            record->haveAnimation = true;
            platform::Animator::animate(kFadeDuration, [view] { view->setAlpha(1.0); });
        });
}

}  // namespace cardpicture
