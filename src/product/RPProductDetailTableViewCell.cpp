/*
 * Fills the price-and-offer row: the prices come from the entity, and the offer box is hidden or
 * placed under the price label and filled from the offer model.
 */
#include "product/RPProductDetailTableViewCell.h"

#include "platform/foundation/Value.h"
#include "platform/ui/Label.h"

RPProductDetailTableViewCell::RPProductDetailTableViewCell(const QRectF &frame)
    : RPProductDetaiBaseTableViewCell(frame), m_prices(*this), m_offer(*this)
{
    setSelectionStyle(SelectionStyle::None);
}

void RPProductDetailTableViewCell::initwithModel(const RPProductPlusModel &model)
{
    if (platform::Value(model.plusType).intValue() < 1) {
        m_offer.reduceView->setHidden(true);
        return;
    }
    const QRectF price = m_prices.priceLbl->frame();
    m_offer.reduceView->setHidden(false);
    // The box spans the screen less 10 points each side: on a 375-point screen it is 355 wide and
    // 34 tall.
    m_offer.reduceView->setFrame(QRectF(10, price.bottom() + 4, platform::screen::width() - 20, 34));
    m_offer.initwithModel(model);
}
