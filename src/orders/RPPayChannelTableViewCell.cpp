/*
 * Builds one payment-channel row with a logo, a name and a radio-style button, where the button's
 * state is driven from outside. initWithPayTypeName turns the button on only when the given name
 * equals this row's channel string. A tap only calls the function passed to setChosen. The owner
 * must call initWithPayTypeName again on each row to move the selection.
 */
#include "orders/RPPayChannelTableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

RPPayChannelTableViewCell::RPPayChannelTableViewCell(const QString &channel, const QString &name,
                                                     const QString &logo)
    : m_channel(channel)
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(Qt::white);
    payImage = platform::makeView<platform::ImageView>(QRectF(10, 6.5, 30, 30), platform::Image::named(logo));
    payName = smallviews::label(QRectF(50, 11.5, 150, 20), QString(), 14, smallviews::ink());
    payName->setText(name);
    payBtn = platform::makeView<platform::Button>(QRectF(w - 41, 6.5, 30, 30));
    payBtn->setImage(platform::Image::named(QStringLiteral("未选中")));
    payBtn->setImage(platform::Image::named(QStringLiteral("选中")), platform::ControlState::Selected);
    // The tap doesn't change the button's selected state itself. Before setChosen is called, a tap
    // does nothing.
    payBtn->addAction([this](platform::Button &) {
        if (m_chosen) m_chosen();
    });
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             payImage, payName, payBtn, smallviews::rule(QRectF(10, kHeight - 0.5, w - 20, 0.5))}) {
        contentView()->addSubview(view);
    }
}

void RPPayChannelTableViewCell::initWithPayTypeName(const QString &payNameChosen)
{
    // Exact, case-sensitive QString comparison. For example, "wx" turns on only the row built with
    // channel "wx", and any other name turns this row off.
    payBtn->setSelected(payNameChosen == m_channel);
}

void RPPayChannelTableViewCell::setChosen(std::function<void()> chosen) { m_chosen = std::move(chosen); }
