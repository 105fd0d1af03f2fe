/*
 * Builds one plain row of the personal centre. ArrowRow supplies the icon, title, arrow and
 * separator, and this row adds a round red count label near the right edge, hidden at start. The
 * list sets that label through initWithShopCarCount on every dequeue.
 */
#include "account/RPMyInfoTableViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/records/BadgeText.h"

#include "account/ArrowRow.h"

RPMyInfoTableViewCell::RPMyInfoTableViewCell()
    : platform::TableViewCell(QRectF(0, 0, platform::screen::width(), kHeight))
{
    setSelectionStyle(SelectionStyle::None);
    const double w = platform::screen::width();
    // The separator sits at y 49 of the 50-point row, full width after a 20-point inset.
    const ArrowRow row = ArrowRow::addTo(*contentView(), QRectF(20, 13, 24, 24), QRectF(55, 15, 155, 21),
                                         QRectF(20, 49, w - 20, 0.5));
    infoImage = row.icon;
    infoName = row.name;
    backIamgeView = row.arrow;
    lineView = row.line;
    shopCarCountLabel = platform::makeView<platform::Label>(QRectF(w - 55, 15, 20, 20));
    shopCarCountLabel->setBackgroundColor(smallviews::red());
    shopCarCountLabel->setTextColor(Qt::white);
    shopCarCountLabel->setFont(platform::Font::system(12));
    shopCarCountLabel->setTextAlignment(platform::HorizontalAlignment::Center);
    // A 10-point radius on the 20-point label makes it a circle.
    shopCarCountLabel->setCornerRadius(10);
    shopCarCountLabel->setClipsToBounds(true);
    shopCarCountLabel->setHidden(true);
    contentView()->addSubview(shopCarCountLabel);
}

void RPMyInfoTableViewCell::initWithShopCarCount(qint64 shopCarCount)
{
    count = shopCarCount;
    // Both the visibility and the text are set on each call, so a reused cell never keeps the
    // count of a row it showed before.
    shopCarCountLabel->setHidden(count < 1);
    shopCarCountLabel->setText(BadgeText::of(platform::Value(count)));
}
