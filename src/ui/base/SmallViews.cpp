/*
 * Colour accessors and small view factories that screens are built from. Each colour is made fresh
 * from its CSS text through UIColorHex on every call. Each factory creates a platform view, sets
 * its frame, font, colours and alignment, and returns it shared, for the caller to add to its own
 * hierarchy. framedButton sets its colours through recolour, so a later recolour keeps the title
 * and border matched just as at creation.
 */
#include "ui/base/SmallViews.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/UIColorHex.h"

namespace smallviews {

namespace {

// Every named colour below goes through this function, so colorWithCSS's parsing rules apply to
// each literal: an optional '#', short and long forms, and alpha first.
QColor css(const char *text) { return UIColorHex::colorWithCSS(QString::fromLatin1(text)); }

}  // namespace

QColor ink() { return css("#333333"); }
QColor softInk() { return css("#555555"); }
QColor amountInk() { return css("#343434"); }
QColor captionGrey() { return css("#848484"); }
QColor grey() { return css("#aaaaaa"); }
QColor quietGrey() { return css("#999999"); }
QColor stampGrey() { return css("#bbbbbb"); }
QColor lineGrey() { return css("#dddddd"); }
QColor barLineGrey() { return css("#cccccc"); }
QColor backdrop() { return css("#eeeeee"); }
QColor gridGrey() { return css("#ecedef"); }
QColor pageGrey() { return css("#efefef"); }
QColor chipGrey() { return css("#e5e5e5"); }
QColor frameGrey() { return css("#dbdbdb"); }
QColor fieldRuleGrey() { return css("#dcdcdf"); }
QColor offShelfGrey() { return css("#f6f6f6"); }
QColor red() { return css("#f84e4e"); }
QColor alarmRed() { return css("#ff0000"); }
QColor yellow() { return css("#ffde00"); }
QColor loginYellow() { return css("#ffd503"); }
QColor nextYellow() { return css("#fee20e"); }
QColor tabBarYellow() { return css("#fae200"); }
QColor headerOrange() { return css("#ff8000"); }
QColor shutterBlue() { return css("#18b9fe"); }
QColor storeGold() { return css("#e7c900"); }
QColor tagFrameGold() { return css("#e6d79e"); }
QColor tagCream() { return css("#fef9cf"); }
QColor tagRowBrown() { return css("#996633"); }
// The text has eight digits, so its first pair is read as alpha (AARRGGBB), not its last pair.
QColor shade() { return css("#4d000000"); }

// Unlike the named colours, this text comes from the store. An empty text gives opaque black, and
// a pair with no leading hex digit reads as 0.
QColor colour(const QString &css) { return UIColorHex::colorWithCSS(css); }

std::shared_ptr<platform::View> filled(const QRectF &frame, const QColor &colour)
{
    auto view = platform::View::make(frame);
    view->setBackgroundColor(colour);
    return view;
}

std::shared_ptr<platform::Label> label(const QRectF &frame, const QString &text, double fontSize,
                                       const QColor &colour, platform::HorizontalAlignment alignment)
{
    auto label = platform::makeView<platform::Label>(frame);
    label->setText(text);
    label->setFont(platform::Font::system(fontSize));
    label->setTextColor(colour);
    label->setTextAlignment(alignment);
    return label;
}

std::shared_ptr<platform::View> rule(const QRectF &frame) { return filled(frame, lineGrey()); }

std::shared_ptr<platform::TextView> textBlock(const QRectF &frame, double fontSize, const QColor &colour)
{
    auto block = platform::makeView<platform::TextView>(frame);
    block->setFont(platform::Font::system(fontSize));
    block->setTextColor(colour);
    // Interaction is turned off so touches fall through to the row underneath, which is what lets
    // a wrapped block sit inside a tappable cell.
    block->setUserInteractionEnabled(false);
    return block;
}

std::shared_ptr<platform::Button> framedButton(const QRectF &frame, const QString &title,
                                               const QColor &colour, double fontSize, double cornerRadius)
{
    auto button = platform::makeView<platform::Button>(frame);
    button->setTitle(title);
    button->setTitleFont(platform::Font::system(fontSize));
    // The white fill is set only here, and recolour changes just the title and border, so a button
    // that changes state keeps its white background.
    button->setBackgroundColor(Qt::white);
    button->setCornerRadius(cornerRadius);
    button->setBorderWidth(1);
    // The colours go through recolour rather than being set inline, so the first look and every
    // later state change use the same two setters.
    recolour(*button, colour);
    return button;
}

void recolour(platform::Button &button, const QColor &colour)
{
    button.setTitleColor(colour);
    button.setBorderColor(colour);
}

}  // namespace smallviews
