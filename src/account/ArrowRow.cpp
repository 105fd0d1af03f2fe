/*
 * Builds the four views of a row that leads to another screen and attaches them to a content view,
 * returning shared handles so the caller can fill the icon and text later.
 */
#include "account/ArrowRow.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

ArrowRow ArrowRow::addTo(platform::View &content, const QRectF &iconFrame, const QRectF &nameFrame,
                         const QRectF &lineFrame)
{
    ArrowRow row;
    row.icon = platform::makeView<platform::ImageView>(iconFrame);
    row.name = smallviews::label(nameFrame, QString(), 14, smallviews::ink());
    // The arrow's place ignores the frames passed in: 25 points from the screen's right edge, 16
    // down, 20 by 20, e.g. x 350 on a 375-point-wide screen.
    row.arrow = platform::makeView<platform::ImageView>(QRectF(platform::screen::width() - 25, 16, 20, 20),
                                                        platform::Image::named(QStringLiteral("小商品返回")));
    row.line = smallviews::filled(lineFrame, smallviews::lineGrey());
    // Added in this order, so the separator goes on last, above the others.
    for (const std::shared_ptr<platform::View> &view :
         {std::shared_ptr<platform::View>(row.icon), std::shared_ptr<platform::View>(row.name),
          std::shared_ptr<platform::View>(row.arrow), row.line}) {
        content.addSubview(view);
    }
    return row;
}
