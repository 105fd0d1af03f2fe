#pragma once

#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

#include "home/RPHomeTimeView.h"
#include "home/records/RPHomeLightProductEntity.h"

// The flash-sale product row: one product of the sale across the screen, with its picture (covered
// when sold out), title, flash price, struck former price and the countdown to the end of its sale.
class RPHomeLightProductTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kFadeDuration = 0.2;

    explicit RPHomeLightProductTableViewCell(const QRectF &frame = QRectF());

    // Two thirds of the screen's width for the picture, and 105 points below it.
    static double rowHeight();

    // Fills the row and counts its sale down from `time` seconds.
    void initWithEntiy(const std::shared_ptr<RPHomeLightProductEntity> &entity, double time);

    const std::shared_ptr<platform::ImageView> &productIV() const { return m_productIV; }
    const std::shared_ptr<platform::Label> &title() const { return m_title; }
    const std::shared_ptr<platform::Label> &priceLbl() const { return m_priceLbl; }
    const std::shared_ptr<platform::Label> &marketLbl() const { return m_marketLbl; }
    const std::shared_ptr<platform::View> &deleteView() const { return m_deleteView; }
    const std::shared_ptr<RPHomeTimeView> &timeView() const { return m_timeView; }
    const std::shared_ptr<platform::ImageView> &backImage() const { return m_backImage; }
    const std::shared_ptr<platform::View> &bottomView() const { return m_bottomView; }

private:
    void loadPicture(const std::shared_ptr<RPHomeLightProductEntity> &entity);
    void layOutPrices(const RPHomeLightProductEntity &entity);

    std::shared_ptr<platform::ImageView> m_productIV;
    std::shared_ptr<platform::Label> m_title;
    std::shared_ptr<platform::Label> m_priceLbl;
    std::shared_ptr<platform::Label> m_marketLbl;
    std::shared_ptr<platform::View> m_deleteView;
    std::shared_ptr<RPHomeTimeView> m_timeView;
    std::shared_ptr<platform::ImageView> m_backImage;
    std::shared_ptr<platform::View> m_bottomView;
};
