/*
 * Builds a 40-point parameter row: a grey name label in a 90-point column at the left, and the
 * value label running to 15 points from the right edge. A thin line sits near the bottom.
 * initWithEntity only sets the two texts.
 */
#include "product/RPProductDetailSiftParamTableViewCell.h"

#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "product/ProductRowLook.h"

RPProductDetailSiftParamTableViewCell::RPProductDetailSiftParamTableViewCell(const QRectF &frame)
    : TableViewCell(frame)
{
    loadNib();
    awakeFromNib();
}

void RPProductDetailSiftParamTableViewCell::loadNib()
{
    const double width = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setFrame(QRectF(0, 0, width, kHeight));
    m_paramName = smallviews::label(QRectF(15, 0, 90, kHeight), QString(), 14, smallviews::grey());
    m_paramValue = smallviews::label(QRectF(110, 0, width - 125, kHeight), QString(), 14, smallviews::ink());
    contentView()->addSubview(m_paramName);
    contentView()->addSubview(m_paramValue);
}

void RPProductDetailSiftParamTableViewCell::awakeFromNib()
{
    // The line sits 3.5 points above the bottom of the content view, which loadNib sized to
    // kHeight. loadNib must therefore run first.
    contentView()->addSubview(
        smallviews::filled(QRectF(8, contentView()->height() - 3.5, platform::screen::width() - 8, 0.5),
                           smallviews::lineGrey()));
}

void RPProductDetailSiftParamTableViewCell::initWithEntity(const RPProductDetailParamEntity &entity)
{
    m_paramName->setText(entity.paramName);
    m_paramValue->setText(entity.paramValue);
}
