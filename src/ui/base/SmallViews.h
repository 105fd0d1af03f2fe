#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>

#include "platform/text/Alignment.h"

namespace platform {
class Button;
class Label;
class TextView;
class View;
}  // namespace platform

// The plainest parts screens are made of, and the colours the client draws in: each colour has one
// name here, and its CSS text ("#f84e4e") is written nowhere else.
namespace smallviews {

// Titles, body text and dark titles of buttons.
QColor ink();
// Descriptions and tag titles, a little lighter than ink.
QColor softInk();
// The amounts of the order list's money rows.
QColor amountInk();
// The captions of the order list's money rows.
QColor captionGrey();
// Hints, placeholders, second lines and faint frames.
QColor grey();
// Quieter text: an empty list's second line, the cart's shop names, the store's after-sale lines.
QColor quietGrey();
// Time stamps over after-sale messages.
QColor stampGrey();
// Hairlines, borders and separators.
QColor lineGrey();
// The top line of the cart's bottom bar.
QColor barLineGrey();
// Page backgrounds and the gaps between cards.
QColor backdrop();
// The background of the two-column product grids.
QColor gridGrey();
// The background of the account, address and after-sale pages.
QColor pageGrey();
// Chips behind after-sale time stamps.
QColor chipGrey();
// The frame of the interest picker's grid.
QColor frameGrey();
// The short upright rule between a caption and its field in the address form.
QColor fieldRuleGrey();
// A row whose product is off the shelf, and a button that cannot be pressed.
QColor offShelfGrey();
// Prices, counts, badges and the buttons that act.
QColor red();
// Reductions in the order list and replies in the messages.
QColor alarmRed();
// The bars' yellow.
QColor yellow();
// The login button.
QColor loginYellow();
// The sign-up form's next button, once it may be pressed.
QColor nextYellow();
// The bar under the chosen tab of the likes page.
QColor tabBarYellow();
// The person centre's header.
QColor headerOrange();
// The camera's shutter button.
QColor shutterBlue();
// The rule under the store's after-sale messages.
QColor storeGold();
// The product tags' frame and fill.
QColor tagFrameGold();
QColor tagCream();
// Behind the product page's tags.
QColor tagRowBrown();
// Black at alpha 0.3: the backdrop that dims a screen under a sheet or a panel.
QColor shade();

// A colour the store sends as CSS text (a tag's colour).
QColor colour(const QString &css);
// A view filled with `colour`: lines, strips, bands and cards.
std::shared_ptr<platform::View> filled(const QRectF &frame, const QColor &colour);
std::shared_ptr<platform::Label> label(
    const QRectF &frame, const QString &text, double fontSize, const QColor &colour,
    platform::HorizontalAlignment alignment = platform::HorizontalAlignment::Left);
// A hairline (or bar) of the line grey.
std::shared_ptr<platform::View> rule(const QRectF &frame);
// A text block that wraps and lets touches through to its row.
std::shared_ptr<platform::TextView> textBlock(const QRectF &frame, double fontSize, const QColor &colour);
// A white button whose title and 1-point border share one colour.
std::shared_ptr<platform::Button> framedButton(const QRectF &frame, const QString &title,
                                               const QColor &colour, double fontSize, double cornerRadius);
// Sets the title and border colour of a framed button.
void recolour(platform::Button &button, const QColor &colour);

}  // namespace smallviews
