#pragma once

#include <memory>
#include <vector>

#include "home/CycleScrollView.h"
#include "home/RPHomeBaseTableViewCell.h"
#include "home/records/RPHomeBannerEntity.h"

// The banner row: the banners in an endless carousel, as the home feed's banner cell shows them; a
// tapped banner opens what its type says.
class RPHomeBannersTableViewCell : public RPHomeBaseTableViewCell {
public:
    explicit RPHomeBannersTableViewCell(const QRectF &frame = QRectF());

    void initWithEntity(const std::vector<std::shared_ptr<RPHomeBannerEntity>> &entitys);

    const std::shared_ptr<CycleScrollView> &cyclSV() const { return m_cyclSV; }
    const std::vector<std::shared_ptr<RPHomeBannerEntity>> &entitys() const { return m_entitys; }

private:
    void openBanner(qint64 index) const;

    std::shared_ptr<CycleScrollView> m_cyclSV;
    std::vector<std::shared_ptr<RPHomeBannerEntity>> m_entitys;
};
