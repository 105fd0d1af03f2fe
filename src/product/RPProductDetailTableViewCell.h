#pragma once

#include "ui/shared/records/RPProductDetailEntity.h"

#include "product/ProductOfferLabels.h"
#include "product/ProductPriceLabels.h"
#include "product/RPProductDetaiBaseTableViewCell.h"
#include "product/records/RPProductPlusModel.h"

// The price row and the add-on offer in one row: title, prices and flash-sale stock, with the offer's
// box below the price when there is an offer.
class RPProductDetailTableViewCell : public RPProductDetaiBaseTableViewCell {
public:
    explicit RPProductDetailTableViewCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    void initWithEntity(const RPProductDetailEntity &entity) { m_prices.initWithEntity(entity); }
    // The box shows, 4 points below the price, only for an offer type of 1 or more.
    void initwithModel(const RPProductPlusModel &model);

    const ProductPriceLabels &prices() const { return m_prices; }
    const ProductOfferLabels &offer() const { return m_offer; }

private:
    ProductPriceLabels m_prices;
    ProductOfferLabels m_offer;
};
