#include "platform/ui/AlertView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace platform {
namespace {

constexpr double kTextPadding = 20;
constexpr double kTextInset = 16;
constexpr double kTitleToMessage = 4;
constexpr double kLine = 0.5;
const QColor kPanelColor(248, 248, 248);
const QColor kLineColor(219, 219, 223);
const QColor kButtonColor(0, 122, 255);

QStringList allTitles(const QString &cancelTitle, const QStringList &otherTitles)
{
    return cancelTitle.isEmpty() ? otherTitles : QStringList{cancelTitle} + otherTitles;
}

void addLine(View &panel, const QRectF &frame)
{
    const auto line = View::make(frame);
    line->setBackgroundColor(kLineColor);
    panel.addSubview(line);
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

std::vector<std::shared_ptr<AlertView>> AlertView::visibleAlerts()
{
    std::vector<std::shared_ptr<AlertView>> alerts;
    for (const auto &choice : visibleChoices()) {
        if (auto alert = std::dynamic_pointer_cast<AlertView>(choice)) {
            alerts.push_back(std::move(alert));
        }
    }
    return alerts;
}

void AlertView::buildPanel()
{
    const auto panel = View::make();
    panel->setBackgroundColor(kPanelColor);
    panel->setCornerRadius(13);
    panel->setClipsToBounds(true);
    const double height = addButtons(*panel, addTexts(*panel));
    panel->setFrame(
        QRectF(bounds().center().x() - kWidth / 2, bounds().center().y() - height / 2, kWidth, height));
    addSubview(panel);
}

// The title and message lines; returns where the buttons start.
double AlertView::addTexts(View &panel) const
{
    if (m_title.isEmpty() && m_message.isEmpty()) {
        return 0;
    }
    double top = kTextPadding;
    const double width = kWidth - 2 * kTextInset;
    const auto addText = [&](const QString &text, const Font &font) {
        const auto label = makeView<Label>();
        label->setText(text);
        label->setFont(font);
        label->setTextAlignment(HorizontalAlignment::Center);
        label->setNumberOfLines(0);
        const double height = label->sizeThatFits(QSizeF(width, 0)).height();
        label->setFrame(QRectF(kTextInset, top, width, height));
        panel.addSubview(label);
        top += height;
    };
    if (!m_title.isEmpty()) {
        addText(m_title, Font::boldSystem(17));
    }
    if (!m_message.isEmpty()) {
        top += m_title.isEmpty() ? 0 : kTitleToMessage;
        addText(m_message, Font::system(13));
    }
    return top + kTextPadding;
}

// The buttons from `top` down, each under a hairline; returns the panel's height.
double AlertView::addButtons(View &panel, double top)
{
    const int count = numberOfButtons();
    const bool sideBySide = count == 2;
    std::vector<int> order;
    for (int index = 0; index < count; ++index) {
        if (index != cancelButtonIndex() || sideBySide) {
            order.push_back(index);
        }
    }
    if (!sideBySide && cancelButtonIndex() >= 0) {
        order.push_back(cancelButtonIndex());
    }
    const double width = sideBySide ? kWidth / 2 : kWidth;
    for (std::size_t slot = 0; slot < order.size(); ++slot) {
        const double left = sideBySide ? slot * width : 0;
        const double y = sideBySide ? top : top + slot * kButtonHeight;
        if (y > 0) {
            addLine(panel, QRectF(left, y, width, kLine));
        }
        if (sideBySide && slot == 1) {
            addLine(panel, QRectF(left, y, kLine, kButtonHeight));
        }
        const auto button = makeButton(order[slot]);
        button->setFrame(QRectF(left, y, width, kButtonHeight));
        button->setTitleColor(kButtonColor);
        const bool emphasised = order[slot] == cancelButtonIndex() && count > 1;
        button->setTitleFont(emphasised ? Font::boldSystem(17) : Font::system(17));
        panel.addSubview(button);
    }
    const double rows = sideBySide ? 1 : order.size();
    return top + rows * kButtonHeight;
}

}  // namespace platform
