#pragma once

#include "platform/ui/TableViewCell.h"

#include "ui/shared/records/RPProductDetailEntity.h"

#include "product/ProductPriceLabels.h"

// The product's title and prices under its pictures, with the stock left during a flash sale.
class RPProductDetailPriceCell : public platform::TableViewCell {
public:
    explicit RPProductDetailPriceCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    void initWithEntity(const RPProductDetailEntity &entity) { m_labels.initWithEntity(entity); }
    const ProductPriceLabels &labels() const { return m_labels; }

private:
    ProductPriceLabels m_labels;
};
