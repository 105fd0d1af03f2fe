#pragma once

#include <QRectF>

#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReusableView.h"

#include "home/RPHomeLightLabel.h"
#include "home/records/RPTagDetailEntity.h"

// The header of the flash-sale page: the sale's picture under a dark veil, with a box that counts
// down to the end of the sale and says how many shoppers are at it, the sale's slogan, and below the
// picture its description.
class RPHomeFreshViewCollectionReusableView : public platform::ReusableView {
public:
    explicit RPHomeFreshViewCollectionReusableView(const QRectF &frame);

    // Fills the header and starts its countdown from `tempTime` seconds.
    void initWithEntity(const RPTagDetailEntity &entity, double tempTime);

    const std::shared_ptr<platform::ImageView> &productImg() const { return m_productImg; }
    const std::shared_ptr<platform::View> &backView() const { return m_backView; }
    const std::shared_ptr<RPHomeLightLabel> &timeLbl() const { return m_timeLbl; }
    const std::shared_ptr<platform::Label> &title() const { return m_title; }
    const std::shared_ptr<platform::Label> &productTitle() const { return m_productTitle; }
    const std::shared_ptr<platform::Label> &recomdLbl() const { return m_recomdLbl; }
    const std::shared_ptr<platform::View> &slipViewBottom() const { return m_slipViewBottom; }

private:
    void buildCountdownBox();

    std::shared_ptr<platform::ImageView> m_productImg;
    std::shared_ptr<platform::View> m_backView;
    std::shared_ptr<RPHomeLightLabel> m_timeLbl;
    std::shared_ptr<platform::Label> m_title;
    std::shared_ptr<platform::Label> m_productTitle;
    std::shared_ptr<platform::Label> m_recomdLbl;
    std::shared_ptr<platform::View> m_slipViewBottom;
};
