/*
 * The table-row form of the home banner carousel. Its frame keeps the given origin but is forced
 * to the screen's width and the banner height. It fills and opens banners as the feed's banner
 * cell does.
 */
#include "home/RPHomeBannersTableViewCell.h"

#include "platform/services/AnalyticsReporter.h"

#include "home/HomeBanners.h"

RPHomeBannersTableViewCell::RPHomeBannersTableViewCell(const QRectF &frame)
    : RPHomeBaseTableViewCell(
          QRectF(frame.topLeft(), QSizeF(platform::screen::width(), homebanners::height())))
{
    m_cyclSV = platform::makeView<CycleScrollView>(bounds(), homebanners::kAdvanceInterval);
    contentView()->addSubview(m_cyclSV);
}

void RPHomeBannersTableViewCell::initWithEntity(
    const std::vector<std::shared_ptr<RPHomeBannerEntity>> &entitys)
{
    m_entitys = entitys;
    // The carousel belongs to the row, so the row is held weakly; a tap after the row is gone is
    // dropped.
    homebanners::fill(*m_cyclSV, entitys, [weakRow = weak_from_this(), this](qint64 pageIndex) {
        if (const auto row = weakRow.lock()) openBanner(pageIndex);
    });
}

// Unlike the feed's banners, the row's are counted only as banner taps, not one by one.
void RPHomeBannersTableViewCell::openBanner(qint64 index) const
{
    if (index < 0 || index >= qint64(m_entitys.size()) || !m_entitys[std::size_t(index)]) return;
    const RPHomeBannerEntity banner = *m_entitys[std::size_t(index)];
    platform::AnalyticsReporter::shared().event(QStringLiteral("BannerClick"));
    if (const auto screen = superVC()) homebanners::open(*screen, banner);
}
