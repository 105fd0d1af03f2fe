/*
 * Builds the note row: the title label takes a quarter of the width less the inset, and a
 * borderless text field takes the rest. The field takes no touches, so taps go to the row.
 * initWithStr puts the note into the field.
 */
#include "checkout/RPOrderSureRemarkTableViewCell.h"

#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include "ui/base/SmallViews.h"

#include "checkout/CheckoutViews.h"

RPOrderSureRemarkTableViewCell::RPOrderSureRemarkTableViewCell(const QRectF &frame)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), kHeight)))
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    // With a width of 375 the title is 91.25 wide and the field starts at x 91.25, 281.25 wide.
    titleLbl = smallviews::label(QRectF(10, 0, (w - 10) * 0.25, kHeight), QStringLiteral("买家留言:"), 15,
                                 smallviews::ink());
    textfield = platform::makeView<platform::TextField>(QRectF((w - 10) * 0.25, 0, w * 0.75, kHeight));
    textfield->setBorderStyle(platform::TextField::BorderStyle::None);
    textfield->setFont(platform::Font::system(15));
    textfield->setPlaceholder(QStringLiteral("选填，可填写您和卖家达成一致的要求"));
    textfield->setUserInteractionEnabled(false);
    contentView()->addSubview(titleLbl);
    contentView()->addSubview(textfield);
    contentView()->addSubview(smallviews::filled(QRectF(10, kHeight - 1, w, 1), smallviews::lineGrey()));
}

// An empty note empties the field too: the row never shows a note that will not be sent.
void RPOrderSureRemarkTableViewCell::initWithStr(const QString &note) { textfield->setText(note); }
