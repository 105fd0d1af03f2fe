/*
 * Draws one row of a shipment trace: a round status marker, a vertical line joining it to the next
 * row, an optional title, the entry's text, its time and a bottom separator. The constructor sets
 * the layout with the title shown and the separator hidden. setTraceRow then switches the cell to
 * the trace layout and marks the newest entry. logisticsEntityModel fills only the text and the
 * time, so the location and message fields go unused here. The marker is set to ignore touches and
 * serves only as a picture.
 */
#include "orders/RPLogisticsTableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/SmallViews.h"

#include "orders/records/RPLogisticsEntity.h"

RPLogisticsTableViewCell::RPLogisticsTableViewCell()
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::transparent);
    catchingBtn = platform::makeView<platform::Button>(QRectF(11, 12, 20, 20));
    catchingBtn->setImage(platform::Image::named(QStringLiteral("yuan－nomal")));
    catchingBtn->setImage(platform::Image::named(QStringLiteral("wuliu")), platform::ControlState::Selected);
    catchingBtn->setUserInteractionEnabled(false);
    verticalLine = smallviews::rule(QRectF(20.5, 29, 1, 61));
    titleLabel = smallviews::label(QRectF(41, 9, 56, 17), QString(), 14, smallviews::ink());
    titleLabel->setText(QStringLiteral("物流信息"));
    dynamicTextView = smallviews::textBlock(QRectF(35, 23, w - 33, 40), 12, smallviews::red());
    logTimeLabel = smallviews::label(QRectF(41, 65, 300, 21), QString(), 12, smallviews::grey());
    lineView = smallviews::rule(QRectF(41, 86, w - 51, 1));
    lineView->setHidden(true);
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             catchingBtn, verticalLine, titleLabel, dynamicTextView, logTimeLabel, lineView}) {
        contentView()->addSubview(view);
    }
}

void RPLogisticsTableViewCell::logisticsEntityModel(const RPLogisticsEntity &entry)
{
    dynamicTextView->setText(entry.context);
    logTimeLabel->setText(entry.time);
}

void RPLogisticsTableViewCell::setTraceRow(int row, int count)
{
    const double w = platform::screen::width();
    const bool newest = row == 0;
    catchingBtn->setSelected(newest);
    // The line drops 60 points on the last row and 80 on the others. With three entries, rows 0
    // and 1 get 80 and row 2 gets 60.
    verticalLine->setFrame(QRectF(20.5, 27, 1, row == count - 1 ? 60 : 80));
    // In the trace layout the title is hidden and the text moves up into its place.
    titleLabel->setHidden(true);
    dynamicTextView->setFrame(QRectF(35, 4, w - 50, 50));
    // Row 0 is the newest entry: its marker shows the selected image and its text is red. Every
    // other row is grey.
    dynamicTextView->setTextColor(newest ? smallviews::red() : smallviews::grey());
    logTimeLabel->setFrame(QRectF(41, 59, 300, 21));
    lineView->setHidden(false);
}
