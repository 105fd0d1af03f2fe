/*
 * Builds the thumbnail cell: one image view sized to the content view, drawn aspect-fit with a
 * grey half-point border.
 */
#include "ui/shared/RPAfterServiceCell.h"

#include "platform/ui/ImageView.h"

#include "ui/base/SmallViews.h"

RPAfterServiceCell::RPAfterServiceCell(const QRectF &frame) : platform::CollectionViewCell(frame)
{
    imageV = platform::makeView<platform::ImageView>(QRectF(QPointF(), contentView()->size()));
    imageV->setBorderWidth(0.5);
    imageV->setBorderColor(smallviews::lineGrey());
    imageV->setContentMode(platform::ImageView::ContentMode::AspectFit);
    contentView()->addSubview(imageV);
}
