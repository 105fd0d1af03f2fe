/*
 * Builds the banner carousel's pages and routes a tapped banner to the scene its type names. fill
 * makes one picture page per banner up front, each placed at its index times the screen width and
 * tagged with that index. It then hands the carousel closures that serve those pages by index and
 * report their count, and passes the tap callback through unchanged. open reads the banner's type
 * as an integer and pushes a web, product or report scene over the given screen.
 */
#include "home/HomeBanners.h"

#include <QUrl>

#include "platform/foundation/Value.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/HtmlScene.h"
#include "ui/shared/scenes/ReportDetailScene.h"
#include "ui/shared/scenes/ReportProductScene.h"

#include "home/ProductGrid.h"

namespace homebanners {

namespace {

// Seconds the alpha animation from 0 to 1 takes, used only for a picture read back from the disk
// cache.
constexpr double kFadeInDuration = 0.2;

// What a tap on a banner opens, by the banner's type: "2" a web page, "1" a product, "0" a daily report
// unless its report type is "-1".
enum BannerType : qint64 { DailyReport = 0, Product = 1, WebPage = 2 };

std::shared_ptr<platform::ImageView> makeBannerPage(const RPHomeBannerEntity &banner, const QRectF &frame,
                                                    int tag)
{
    auto page = platform::makeView<platform::ImageView>(frame);
    page->setUserInteractionEnabled(true);
    page->setTag(tag);
    // Only a picture read back from the disk cache fades in: one from memory is there at once, and one
    // from the network arrives late enough to be seen coming.
    page->setImageWithURL(QUrl(banner.bannerImageUrl), platform::Image(),
                          [weakPage = std::weak_ptr<platform::ImageView>(page)](
                              const platform::Image &, platform::ImageSource source, const QUrl &) {
                              // The callback holds the page weakly, so a page already released by
                              // the time its picture arrives is left alone rather than kept alive.
                              const auto shown = weakPage.lock();
                              if (!shown || source != platform::ImageSource::DiskCache) return;
                              shown->setAlpha(0);
                              platform::Animator::animate(kFadeInDuration, [&shown] { shown->setAlpha(1); });
                          });
    return page;
}

}  // namespace

// On a 320-point-wide screen this is 320 * 0.375 = 120 points.
double height() { return platform::screen::width() * 0.125 * 3; }

void fill(CycleScrollView &carousel, const std::vector<std::shared_ptr<RPHomeBannerEntity>> &banners,
          std::function<void(qint64 index)> onTap)
{
    const double width = platform::screen::width();
    const double pageHeight = carousel.bounds().height();
    std::vector<std::shared_ptr<platform::View>> pages;
    for (std::size_t i = 0; i < banners.size(); ++i) {
        // Pages sit side by side: on a 375-point screen page 2 starts at x 750. Their height comes
        // from the carousel's bounds, so the carousel must have its size before fill runs.
        const QRectF pageFrame(width * static_cast<double>(i), 0, width, pageHeight);
        // A null banner still takes its place as a blank view, so page indexes keep matching the
        // banners vector.
        pages.push_back(banners[i] ? makeBannerPage(*banners[i], pageFrame, static_cast<int>(i))
                                   : platform::View::make(pageFrame));
    }
    carousel.setFetchContentViewAtIndex([pages](qint64 pageIndex) -> std::shared_ptr<platform::View> {
        // An index outside the pages yields no view instead of reading past the vector.
        if (pageIndex < 0 || pageIndex >= static_cast<qint64>(pages.size())) return nullptr;
        return pages[static_cast<std::size_t>(pageIndex)];
    });
    // The count is captured once, so a changed banner list needs another fill.
    carousel.setTotalPagesCount([count = pages.size()] { return static_cast<qint64>(count); });
    carousel.setTapActionBlock(std::move(onTap));
}

void open(platform::ViewController &screen, const RPHomeBannerEntity &banner)
{
    // A type other than 0, 1 or 2 falls to the default case and opens nothing.
    switch (platform::Value(banner.bannerType).intValue()) {
        case WebPage:
            SceneOpener::push(screen, HtmlScene{banner.bannerDesc});
            break;
        case Product:
            productgrid::openProduct(screen, banner.bannerRelaId);
            break;
        case DailyReport:
            // Report type "-1" opens nothing; "0" opens the article report and any other value the
            // product report, both by the banner's related id.
            if (banner.banerNewType == QStringLiteral("-1")) break;
            if (banner.banerNewType == QStringLiteral("0")) {
                SceneOpener::push(screen, ReportDetailScene{banner.bannerRelaId});
            } else {
                SceneOpener::push(screen, ReportProductScene{banner.bannerRelaId});
            }
            break;
        default:
            break;
    }
}

}  // namespace homebanners
