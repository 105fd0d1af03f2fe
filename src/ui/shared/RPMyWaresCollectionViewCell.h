#pragma once

#include <memory>

#include "platform/ui/CollectionViewCell.h"

#include "ui/shared/records/ProductCardRecord.h"

namespace platform {
class ImageView;
class Label;
class TextView;
class View;
}  // namespace platform

// The two-column product card of liked products and search results: on a grey ground a white card
// from 10 points down, with a square picture, a two-line title, the price in red and the former
// price in grey, struck through. Grids register it for "cell" and fill each card with
// initHotShopListCellWithModel.
class RPMyWaresCollectionViewCell : public platform::CollectionViewCell {
public:
    explicit RPMyWaresCollectionViewCell(const QRectF &frame = QRectF());

    // Fills the card. The picture fades in the first time any card shows it for this record.
    void initHotShopListCellWithModel(const std::shared_ptr<ProductCardRecord> &model);

    const std::shared_ptr<platform::ImageView> &picIV() const { return m_picIV; }
    const std::shared_ptr<platform::TextView> &titleTV() const { return m_titleTV; }
    const std::shared_ptr<platform::Label> &priceLbl() const { return m_priceLbl; }
    const std::shared_ptr<platform::Label> &basePriceLbl() const { return m_basePriceLbl; }
    const std::shared_ptr<platform::View> &lineView() const { return m_lineView; }

private:
    std::shared_ptr<platform::View> m_baseView;
    std::shared_ptr<platform::ImageView> m_picIV;
    std::shared_ptr<platform::TextView> m_titleTV;
    std::shared_ptr<platform::Label> m_priceLbl;
    std::shared_ptr<platform::Label> m_basePriceLbl;
    std::shared_ptr<platform::View> m_lineView;
};
