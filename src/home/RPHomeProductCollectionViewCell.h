#pragma once

#include <QRectF>

#include <memory>

#include "platform/ui/CollectionViewCell.h"

#include "ui/shared/records/RPTagDetailProductEntity.h"

namespace platform {
class ImageView;
class Label;
class View;
}  // namespace platform

// The full-width product card of the home feed's recommended products: picture, title, two lines of
// recommendation, selling and former price (both with the currency sign) and the buyers count at the
// right. The feed registers it for "productCell". It keeps no record and takes no taps.
class RPHomeProductCollectionViewCell : public platform::CollectionViewCell {
public:
    // Builds the card at the screen's width; its height is the picture (two thirds of the width) and
    // the 107 points of text below it.
    explicit RPHomeProductCollectionViewCell(const QRectF &frame = QRectF());

    // Fills and lays out the card; the picture shows the placeholder until it arrives, without a fade.
    void initWithEntity(const RPTagDetailProductEntity &entity);

    static double cardHeight();

    const std::shared_ptr<platform::ImageView> &productIV() const { return m_productIV; }
    const std::shared_ptr<platform::Label> &title() const { return m_title; }
    const std::shared_ptr<platform::Label> &recommendLbl() const { return m_recommendLbl; }
    const std::shared_ptr<platform::Label> &priceLbl() const { return m_priceLbl; }
    const std::shared_ptr<platform::Label> &basePriceLbl() const { return m_basePriceLbl; }
    const std::shared_ptr<platform::View> &deletView() const { return m_deletView; }
    const std::shared_ptr<platform::ImageView> &zanImg() const { return m_zanImg; }
    const std::shared_ptr<platform::Label> &praiseLbl() const { return m_praiseLbl; }

private:
    void placePrices(const RPTagDetailProductEntity &entity);
    void placePraise(const RPTagDetailProductEntity &entity);

    std::shared_ptr<platform::ImageView> m_productIV;
    std::shared_ptr<platform::Label> m_title;
    std::shared_ptr<platform::Label> m_recommendLbl;
    std::shared_ptr<platform::Label> m_priceLbl;
    std::shared_ptr<platform::Label> m_basePriceLbl;
    std::shared_ptr<platform::View> m_deletView;
    std::shared_ptr<platform::ImageView> m_zanImg;
    std::shared_ptr<platform::Label> m_praiseLbl;
};
