#pragma once

#include <QString>

#include <memory>

#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

// The Alipay row of the confirmation lists: the channel's icon and name, and a round mark that is
// selected while Alipay is the chosen channel. The WeChat Pay row is the same for its channel.
class RPOrderSureBuyTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 44;

    explicit RPOrderSureBuyTableViewCell(const QRectF &frame = QRectF());

    // Selects the mark when `channel` is this row's channel ("alipay").
    void initWithString(const QString &channel);

    std::shared_ptr<platform::ImageView> picIV;
    std::shared_ptr<platform::Label> nameLbl;
    std::shared_ptr<platform::Button> button;

protected:
    RPOrderSureBuyTableViewCell(const QRectF &frame, const QString &channel, const QString &icon,
                                const QString &name);

private:
    QString m_channel;
};
