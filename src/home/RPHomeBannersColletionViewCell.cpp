/*
 * Wraps the banner carousel in a full-width feed cell. The constructor sizes the cell to the
 * banner height and adds the carousel. initWithEntity keeps the banners and hands them to
 * homebanners::fill with a tap callback, and openBanner maps a tapped page index back to its
 * banner, logs it, and opens it from the cell's view controller.
 */
#include "home/RPHomeBannersColletionViewCell.h"

#include "platform/services/AnalyticsReporter.h"

#include "home/HomeBanners.h"

double RPHomeBannersColletionViewCell::cellHeight() { return homebanners::height(); }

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
    // The carousel belongs to the cell, so the cell is held weakly here.
    homebanners::fill(*m_cyclSV, entitys, [weakCell = weak_from_this(), this](qint64 pageIndex) {
        if (const auto cell = weakCell.lock()) openBanner(pageIndex);
    });
}

void RPHomeBannersColletionViewCell::openBanner(qint64 index) const
{
    // Indexes outside the kept banners, and null entries, are ignored.
    if (index < 0 || index >= static_cast<qint64>(m_entitys.size())) return;
    const auto &entity = m_entitys[static_cast<std::size_t>(index)];
    if (!entity) return;
    // A copy: the screen that opens may refill the feed.
    const RPHomeBannerEntity banner = *entity;
    auto &analytics = platform::AnalyticsReporter::shared();
    analytics.event(QStringLiteral("BannerClick"));
    // Page numbers in the event are 1-based: a tap on index 0 logs New_Home_banner_1.
    analytics.event(QStringLiteral("New_Home_banner_%1").arg(index + 1));
    if (const auto feed = superVC()) homebanners::open(*feed, banner);
}
