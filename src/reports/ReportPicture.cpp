#include "reports/ReportPicture.h"

#include <QUrl>

#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"

namespace reportpicture {

void load(platform::ImageView &view, const QString &address, platform::ImageSource fadeFrom, double duration,
          std::function<bool()> shouldFade, std::function<void()> faded)
{
    platform::ImageView *shown = &view;
    view.setAlpha(1.0);
    // The view abandons this load when it is given another address or goes away, so `shown` is alive
    // whenever the completion runs.
    view.setImageWithURL(
        QUrl(address), platform::Image(),
        [shown, fadeFrom, duration, shouldFade = std::move(shouldFade), faded = std::move(faded)](
            const platform::Image &image, platform::ImageSource source, const QUrl &) {
            if (image.isNull() || source != fadeFrom) return;
            if (shouldFade && !shouldFade()) return;
            shown->setAlpha(0);
            platform::Animator::animate(
                duration, [shown] { shown->setAlpha(1.0); },
                [faded](bool) {
                    if (faded) faded();
                });
        });
}

}  // namespace reportpicture
