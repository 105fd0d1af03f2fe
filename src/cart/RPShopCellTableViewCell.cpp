/*
 * Shows one chosen property as a row of a fixed 30-point height: the name in a 70-wide grey label
 * on the left and the chosen value in the rest of the row.
 */
#include "cart/RPShopCellTableViewCell.h"

#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/records/RPProductDetailSkuEntity.h"

#include "cart/CartViews.h"

namespace {
constexpr double kNameWidth = 70;
}

// A zero or negative width falls back to 260. The height is always `kHeight`.
RPShopCellTableViewCell::RPShopCellTableViewCell(const QRectF &frame)
    : platform::TableViewCell(
          QRectF(frame.topLeft(), QSizeF(frame.width() > 0 ? frame.width() : 260, kHeight)))
{
    setSelectionStyle(SelectionStyle::None);
    // Both clear, so the outer line's row shows through behind the property.
    setBackgroundColor(Qt::transparent);
    contentView()->setBackgroundColor(Qt::transparent);
    titleLbl = smallviews::label(QRectF(0, 0, kNameWidth, kHeight), QString(), 13, smallviews::quietGrey());
    // Uses the resolved `width()`: an empty frame gives 260 − 70 = 190 for the value.
    valueLbl = smallviews::label(QRectF(kNameWidth, 0, width() - kNameWidth, kHeight), QString(), 13,
                                 smallviews::ink());
    contentView()->addSubview(titleLbl);
    contentView()->addSubview(valueLbl);
}

// Only sets the texts, so a reused row simply shows its new property.
void RPShopCellTableViewCell::initWithEntity(const RPProductDetailSkuEntity &property)
{
    titleLbl->setText(property.proName);
    valueLbl->setText(property.selectdValueName);
}
