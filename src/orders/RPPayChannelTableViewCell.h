#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

// A payment channel of an unpaid order: its logo, its name and a radio button that is on while the
// channel is the one chosen. RPPayAliTableViewCell and RPPayWxTableViewCell are the channels offered.
class RPPayChannelTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 43;

    // `channel` is what the payment is asked for ("alipay", "wx", "upacp").
    RPPayChannelTableViewCell(const QString &channel, const QString &name, const QString &logo);

    // The channel chosen now; the radio button is on when it is this row's.
    void initWithPayTypeName(const QString &payName);
    // What a tap on the radio button does.
    void setChosen(std::function<void()> chosen);

    QString channel() const { return m_channel; }

    std::shared_ptr<platform::ImageView> payImage;
    std::shared_ptr<platform::Label> payName;
    std::shared_ptr<platform::Button> payBtn;

private:
    QString m_channel;
    std::function<void()> m_chosen;
};
