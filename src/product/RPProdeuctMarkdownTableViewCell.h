#pragma once

#include "platform/ui/TableViewCell.h"

#include "product/ProductOfferLabels.h"

// The add-on (full-reduction) offer in a framed box under the price.
class RPProdeuctMarkdownTableViewCell : public platform::TableViewCell {
public:
    explicit RPProdeuctMarkdownTableViewCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    void initwithModel(const RPProductPlusModel &model) { m_offer.initwithModel(model); }
    const ProductOfferLabels &offer() const { return m_offer; }

private:
    ProductOfferLabels m_offer;
};
