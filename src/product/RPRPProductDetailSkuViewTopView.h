#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/ui/View.h"

#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

// The 120-point head of the SKU sheet: the product's (or the chosen SKU's) picture, the price with the
// former price struck through, the stock with its unit, and a prompt naming the properties to choose.
class RPRPProductDetailSkuViewTopView : public platform::View {
public:
    static constexpr double kHeight = 120;
    static constexpr double kPriceLeft = 120;

    explicit RPRPProductDetailSkuViewTopView(const QRectF &frame = QRectF());

    void setProductPros(const std::vector<std::shared_ptr<RPProductDetailSkuEntity>> &productPros);
    void initWithEntity(const std::shared_ptr<RPProductDetailEntity> &entity);
    // Fits the price to its text and places the former price and its strike after it.
    void setPositions();
    // Fits the stock to the product's limit and places the unit after it.
    void arrageSkuLblAndUnitbl();
    void setPicWithUrl(const QString &url);

    const std::shared_ptr<platform::ImageView> &imageView() const { return m_imageView; }
    const std::shared_ptr<platform::Label> &marketPrice() const { return m_marketPrice; }
    const std::shared_ptr<platform::Label> &basePriceLbl() const { return m_basePriceLbl; }
    const std::shared_ptr<platform::View> &deleteView() const { return m_deleteView; }
    const std::shared_ptr<platform::Label> &skuNumLbl() const { return m_skuNumLbl; }
    const std::shared_ptr<platform::Label> &unitLbl() const { return m_unitLbl; }
    const std::shared_ptr<platform::Label> &prosLbl() const { return m_prosLbl; }

private:
    // What the head's layout file holds (the picture), then what is made when it is loaded.
    void loadNib();
    void awakeFromNib();
    double stockWidth() const;

    std::shared_ptr<platform::ImageView> m_imageView;
    std::shared_ptr<platform::Label> m_marketPrice;
    std::shared_ptr<platform::Label> m_basePriceLbl;
    std::shared_ptr<platform::View> m_deleteView;
    std::shared_ptr<platform::Label> m_skuNumLbl;
    std::shared_ptr<platform::Label> m_unitLbl;
    std::shared_ptr<platform::Label> m_prosLbl;
    std::vector<std::shared_ptr<RPProductDetailSkuEntity>> m_productPros;
    std::shared_ptr<RPProductDetailEntity> m_entity;
};
