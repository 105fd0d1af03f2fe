/*
 * Lays out the alert's centred panel for ChoiceView. buildPanel passes the y where addTexts stops
 * into addButtons, which returns the full height. The panel, kWidth wide, is then centred in the
 * view.
 */
#include "platform/ui/AlertView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace platform {
namespace {

constexpr double kTextPadding = 20;
constexpr double kTextInset = 16;
constexpr double kTitleToMessage = 4;

QStringList allTitles(const QString &cancelTitle, const QStringList &otherTitles)
{
    // The cancel title goes first, matching the cancel index 0 given to ChoiceView.
    return cancelTitle.isEmpty() ? otherTitles : QStringList{cancelTitle} + otherTitles;
}

}  // namespace

AlertView::AlertView(const QString &title, const QString &message, const QString &cancelButtonTitle,
                     const QStringList &otherButtonTitles, Completion completion)
    : ChoiceView(allTitles(cancelButtonTitle, otherButtonTitles), cancelButtonTitle.isEmpty() ? -1 : 0,
                 std::move(completion)),
      m_title(title),
      m_message(message)
{
}

QString AlertView::title() const { return m_title; }

QString AlertView::message() const { return m_message; }

std::vector<std::shared_ptr<AlertView>> AlertView::visibleAlerts() { return visibleOfKind<AlertView>(); }

void AlertView::buildPanel()
{
    const auto panel = makePanel(QRectF());
    const double height = addButtons(*panel, addTexts(*panel));
    panel->setFrame(
        QRectF(bounds().center().x() - kWidth / 2, bounds().center().y() - height / 2, kWidth, height));
    addSubview(panel);
}

// The title and message lines; returns where the buttons start.
double AlertView::addTexts(View &panel) const
{
    // With neither title nor message, the buttons start at the panel's top, so the first one gets
    // no hairline.
    if (m_title.isEmpty() && m_message.isEmpty()) {
        return 0;
    }
    double top = kTextPadding;
    const double width = kWidth - 2 * kTextInset;
    const auto addText = [&](const QString &text, const Font &font) {
        top += addWrappedLabel(panel, text, font, QPointF(kTextInset, top), width)->frame().height();
    };
    if (!m_title.isEmpty()) {
        addText(m_title, Font::boldSystem(17));
    }
    if (!m_message.isEmpty()) {
        // The title-to-message gap is added only when both are present.
        top += m_title.isEmpty() ? 0 : kTitleToMessage;
        addText(m_message, Font::system(13));
    }
    // With a 21-point title and a 16-point message, the buttons start at 20 + 21 + 4 + 16 + 20 =
    // 81.
    return top + kTextPadding;
}

// The buttons from `top` down, each under a hairline; returns the panel's height.
double AlertView::addButtons(View &panel, double top)
{
    const int count = numberOfButtons();
    const bool sideBySide = count == 2;
    std::vector<int> order;
    for (int index = 0; index < count; ++index) {
        // Stacked layouts skip cancel here and add it last. Side by side keeps index order, so
        // cancel (index 0) lands on the left.
        if (index != cancelButtonIndex() || sideBySide) {
            order.push_back(index);
        }
    }
    if (!sideBySide && cancelButtonIndex() >= 0) {
        order.push_back(cancelButtonIndex());
    }
    const double width = sideBySide ? kWidth / 2 : kWidth;
    for (std::size_t slot = 0; slot < order.size(); ++slot) {
        // Side by side, both buttons are at y = top, one at x 0 and one at x 135.
        const double left = sideBySide ? slot * width : 0;
        const double y = sideBySide ? top : top + slot * kButtonHeight;
        // There is no hairline at the panel's very top when there are no texts.
        if (y > 0) {
            addHairline(panel, QPointF(left, y), width);
        }
        if (sideBySide && slot == 1) {
            // A vertical divider goes at the right button's left edge.
            addHairline(panel, QPointF(left, y), kButtonHeight, Qt::Vertical);
        }
        const auto button = makeButton(order[slot]);
        button->setFrame(QRectF(left, y, width, kButtonHeight));
        button->setTitleColor(kButtonColor);
        // Cancel is bold only when other buttons sit beside it; a lone cancel button is plain.
        const bool emphasised = order[slot] == cancelButtonIndex() && count > 1;
        button->setTitleFont(emphasised ? Font::boldSystem(17) : Font::system(17));
        panel.addSubview(button);
    }
    // Three stacked buttons under texts ending at 81 give a height of 81 + 3 × 44 = 213.
    const double rows = sideBySide ? 1 : order.size();
    return top + rows * kButtonHeight;
}

}  // namespace platform
