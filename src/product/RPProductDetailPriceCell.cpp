/*
 * A row whose price labels, built over its content view, show the product's title and prices.
 */
#include "product/RPProductDetailPriceCell.h"

RPProductDetailPriceCell::RPProductDetailPriceCell(const QRectF &frame)
    : TableViewCell(frame), m_labels(*contentView())
{
}
