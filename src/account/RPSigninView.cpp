/*
 * Builds the SMS entry view in its constructor, then lets its screen switch the next button on and
 * off and lift the entry block when the top labels are hidden.
 */
#include "account/RPSigninView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include "ui/base/SmallViews.h"

using platform::makeView;

RPSigninView::RPSigninView(const QRectF &frame, const QString &placeholder, const QString &phoneStr,
                           bool labelHidden, const QString &buttonTitle)
    : platform::View(frame)
{
    const double screenWidth = platform::screen::width();
    const double w = frame.width();
    const double h = frame.height();

    codeLabale = makeView<platform::Label>(QRectF(10, 0, 98, 17));
    codeLabale->setText(QStringLiteral("验证码发送到"));
    codeLabale->setFont(platform::Font::system(14));
    codeLabale->setTextColor(smallviews::grey());
    phoneLabel = makeView<platform::Label>(QRectF(138, 0, 119, 17));
    phoneLabel->setText(phoneStr);
    phoneLabel->setFont(platform::Font::system(14));
    // The two labels and the resend button all follow the same labelHidden flag.
    for (const auto &label : {codeLabale, phoneLabel}) {
        label->setHidden(labelHidden);
        addSubview(label);
    }

    // Everything below the labels sits in textBaseView, 25 points down; e.g. a frame 200 tall
    // gives it 183 points and the white panel 68.
    textBaseView = platform::View::make(QRectF(0, 25, screenWidth, h - 17));
    textBaseView->setBackgroundColor(Qt::transparent);
    addSubview(textBaseView);
    const double panelHeight = textBaseView->height() - 115;
    auto panel = platform::View::make(QRectF(0, 0, w, panelHeight));
    panel->setBackgroundColor(Qt::white);
    textBaseView->addSubview(panel);
    // Separator lines run along the panel's top and bottom edges.
    for (const double y : {0.0, panelHeight}) {
        auto line = platform::View::make(QRectF(0, y, screenWidth, 1));
        line->setBackgroundColor(smallviews::lineGrey());
        textBaseView->addSubview(line);
    }

    // The field leaves 115 points on its right for the resend button.
    codeTF = makeView<platform::TextField>(QRectF(10, 1, textBaseView->width() - 115, 37));
    codeTF->setPlaceholder(placeholder);
    codeTF->setBorderStyle(platform::TextField::BorderStyle::None);
    codeTF->setKeyboardType(platform::TextField::KeyboardType::NumberPad);
    codeTF->setClearButtonMode(platform::TextField::ClearButtonMode::Always);
    codeTF->setBackgroundColor(Qt::transparent);
    textBaseView->addSubview(codeTF);

    // The resend button's right edge ends 10 points from the screen's edge.
    aginaBtn = makeView<platform::Button>(QRectF(screenWidth - 90, 10, 80, 20));
    aginaBtn->setTitle(QStringLiteral("重新获取"));
    aginaBtn->setTitleFont(platform::Font::system(15));
    aginaBtn->setTitleColor(smallviews::red());
    aginaBtn->setBorderWidth(1);
    aginaBtn->setBorderColor(smallviews::red());
    aginaBtn->setHidden(labelHidden);
    textBaseView->addSubview(aginaBtn);

    // The next button is centred on the screen, 96 points into textBaseView.
    nextBtn = makeView<platform::Button>(QRectF(screenWidth / 2 - 125, 96, 250, 35));
    nextBtn->setTitle(buttonTitle);
    nextBtn->setTitleColor(Qt::black);
    nextBtn->setBackgroundColor(smallviews::grey());
    nextBtn->setCornerRadius(5);
    textBaseView->addSubview(nextBtn);

    codeTF->becomeFirstResponder();
}

void RPSigninView::setNextEnabled(bool enabled)
{
    nextBtn->setEnabled(enabled);
    nextBtn->setBackgroundColor(enabled ? smallviews::nextYellow() : smallviews::grey());
}

void RPSigninView::moveToTop()
{
    // Moves textBaseView to the view's origin at its current size.
    textBaseView->setFrame(QRectF(QPointF(0, 0), textBaseView->size()));
    // With its x at 10, the field now spans the view's width less 10 points on each side.
    codeTF->setSize(QSizeF(width() - 20, 37));
}
