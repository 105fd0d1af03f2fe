#pragma once

#include <memory>
#include <vector>

#include "home/CycleScrollView.h"
#include "home/HomeBanners.h"
#include "home/RPHomeBaseCollectionViewCell.h"
#include "home/records/RPHomeBannerEntity.h"

// The top of the home feed: the banners as pages of an endless carousel that advances every 3 s. A
// tapped banner opens a web page, a product or a daily report, as its type says.
class RPHomeBannersColletionViewCell : public RPHomeBaseCollectionViewCell {
public:
    static constexpr double kAdvanceInterval = homebanners::kAdvanceInterval;

    explicit RPHomeBannersColletionViewCell(const QRectF &frame);

    // Three eighths of the screen's width.
    static double cellHeight();

    // New picture pages for `entitys`, shown from the carousel's current page on.
    void initWithEntity(const std::vector<std::shared_ptr<RPHomeBannerEntity>> &entitys);

    const std::shared_ptr<CycleScrollView> &cyclSV() const { return m_cyclSV; }
    const std::vector<std::shared_ptr<RPHomeBannerEntity>> &entitys() const { return m_entitys; }

private:
    void openBanner(qint64 index) const;

    std::shared_ptr<CycleScrollView> m_cyclSV;
    std::vector<std::shared_ptr<RPHomeBannerEntity>> m_entitys;
};
