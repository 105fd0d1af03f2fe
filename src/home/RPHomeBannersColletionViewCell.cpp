#include "home/RPHomeBannersColletionViewCell.h"

#include <QUrl>

#include "platform/foundation/Value.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"

#include "ui/shared/scenes/HtmlScene.h"
#include "ui/shared/scenes/ReportDetailScene.h"
#include "ui/shared/scenes/ReportProductScene.h"

namespace {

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
                              const auto shown = weakPage.lock();
                              if (!shown || source != platform::ImageSource::DiskCache) return;
                              shown->setAlpha(0);
                              platform::Animator::animate(kFadeInDuration, [&shown] { shown->setAlpha(1); });
                          });
    return page;
}

}  // namespace

double RPHomeBannersColletionViewCell::cellHeight() { return platform::screen::width() * 0.125 * 3; }

RPHomeBannersColletionViewCell::RPHomeBannersColletionViewCell(const QRectF &frame)
    : RPHomeBaseCollectionViewCell(frame)
{
    setCellSize(cellHeight());
    m_cyclSV = platform::makeView<CycleScrollView>(bounds(), kAdvanceInterval);
    contentView()->addSubview(m_cyclSV);
}

void RPHomeBannersColletionViewCell::initWithEntity(
    const std::vector<std::shared_ptr<RPHomeBannerEntity>> &entitys)
{
    m_entitys = entitys;
    const double width = platform::screen::width();
    const double height = bounds().height();
    std::vector<std::shared_ptr<platform::View>> pages;
    for (std::size_t i = 0; i < entitys.size(); ++i) {
        const QRectF pageFrame(width * static_cast<double>(i), 0, width, height);
        pages.push_back(entitys[i] ? makeBannerPage(*entitys[i], pageFrame, static_cast<int>(i))
                                   : platform::View::make(pageFrame));
    }

    m_cyclSV->setFetchContentViewAtIndex([pages](qint64 pageIndex) -> std::shared_ptr<platform::View> {
        if (pageIndex < 0 || pageIndex >= static_cast<qint64>(pages.size())) return nullptr;
        return pages[static_cast<std::size_t>(pageIndex)];
    });
    m_cyclSV->setTotalPagesCount([count = pages.size()] { return static_cast<qint64>(count); });
    // The carousel belongs to the cell, so the cell is held weakly here.
    m_cyclSV->setTapActionBlock([weakCell = weak_from_this(), this](qint64 pageIndex) {
        if (const auto cell = weakCell.lock()) openBanner(pageIndex);
    });
}

void RPHomeBannersColletionViewCell::openBanner(qint64 index) const
{
    if (index < 0 || index >= static_cast<qint64>(m_entitys.size())) return;
    const auto &entity = m_entitys[static_cast<std::size_t>(index)];
    if (!entity) return;
    // A copy: the screen that opens may refill the feed.
    const RPHomeBannerEntity banner = *entity;
    auto &analytics = platform::AnalyticsReporter::shared();
    analytics.event(QStringLiteral("BannerClick"));
    const qint64 type = platform::Value(banner.bannerType).intValue();
    analytics.event(QStringLiteral("New_Home_banner_%1").arg(index + 1));

    switch (type) {
        case WebPage:
            open(HtmlScene{banner.bannerDesc});
            break;
        case Product:
            openProduct(banner.bannerRelaId);
            break;
        case DailyReport: {
            if (banner.banerNewType == QStringLiteral("-1")) break;
            if (banner.banerNewType == QStringLiteral("0")) {
                open(ReportDetailScene{banner.bannerRelaId});
            } else {
                open(ReportProductScene{banner.bannerRelaId});
            }
            break;
        }
        default:
            break;
    }
}
