/*
 * Builds one progress bubble once and repositions it for each step. The constructor creates the
 * time chip, the bubble, the heading, the rule, the text and the arrow. `initWithEntity` sizes
 * these to the step's measured text and moves the bubble to the left for store steps or to the
 * right for the shopper's. `heightFor` uses the same measurement, so the row height always matches
 * the bubble.
 */
#include "aftersale/RPAfterSaleCellTableViewCell.h"

#include "platform/media/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/MyTool.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/records/RecordFields.h"

#include "aftersale/AfterSaleViews.h"
#include "aftersale/records/RPAfterSaleScheduleModel.h"

using namespace aftersaleviews;

namespace {

// The wrap width for every measurement of a step's text, and the width of the bubble's rule.
constexpr double kTextWidth = 225;

double stepTextHeight(const RPAfterSaleScheduleModel &step)
{
    return textHeight(recordfields::asSent(step.userStepContent), 12, kTextWidth);
}

}  // namespace

RPAfterSaleCellTableViewCell::RPAfterSaleCellTableViewCell(const QRectF &frame)
    : platform::TableViewCell(frame)
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(smallviews::backdrop());
    platform::View &content = *contentView();
    timeLable = addLabel(content, QRectF((w - 140) / 2, 0, 140, 20), 10, smallviews::stampGrey(), QString(),
                         platform::HorizontalAlignment::Center);
    timeLable->setBackgroundColor(smallviews::chipGrey());
    timeLable->setCornerRadius(10);
    timeLable->setClipsToBounds(true);
    // The bubble is 255 wide and starts 30 below the chip's top; its x, height and colour are set
    // for each step.
    backView = platform::View::make(QRectF(0, 30, 255, 75));
    backView->setCornerRadius(5);
    backView->setClipsToBounds(true);
    content.addSubview(backView);
    title = addLabel(*backView, QRectF(15, 15, 200, 15), 15, smallviews::ink());
    line = addRule(*backView, QRectF(15, 45, kTextWidth, 0.5));
    detailTextView = addTextView(*backView, QRectF(10, 50, 235, 10), 12, smallviews::softInk());
    jiantou = platform::makeView<platform::ImageView>(QRectF(0, 38, 6, 12));
    content.addSubview(jiantou);
}

double RPAfterSaleCellTableViewCell::heightFor(const RPAfterSaleScheduleModel &step)
{
    // The bubble starts at 30 and is t + 75 high, so it ends at t + 105, and the remaining 30
    // gives t + 135. A text 30 high gives a row of 165.
    return stepTextHeight(step) + 135;
}

void RPAfterSaleCellTableViewCell::initWithEntity(const RPAfterSaleScheduleModel &step)
{
    const double w = platform::screen::width();
    const double t = stepTextHeight(step);
    timeLable->setText(MyTool::getDateStringWithDateFormat(recordfields::asSent(step.createTime)));
    title->setText(recordfields::asSent(step.userStepName));
    detailTextView->setText(recordfields::asSent(step.userStepContent));
    // The text view starts 50 down inside the bubble and is 10 taller than the measured text.
    detailTextView->setFrame(QRectF(10, 50, 235, t + 10));
    const bool store = step.fromStore();
    // Store steps sit 15 from the left. The shopper's steps start at w - 270, so the 255-wide
    // bubble ends 15 from the right edge; a width of 375 gives x 105.
    backView->setFrame(QRectF(store ? 15 : w - 270, 30, 255, t + 75));
    backView->setBackgroundColor(store ? smallviews::yellow() : Qt::white);
    line->setBackgroundColor(store ? smallviews::storeGold() : smallviews::lineGrey());
    // The arrow sits just outside the bubble: x 9 to 15 beside a left bubble, or w - 15 to w - 9
    // beside a right one, at y 38.
    jiantou->setFrame(QRectF(store ? 9 : w - 15, 38, 6, 12));
    jiantou->setImage(
        platform::Image::named(store ? QStringLiteral("黄底框小箭头") : QStringLiteral("白底框小箭头")));
}
