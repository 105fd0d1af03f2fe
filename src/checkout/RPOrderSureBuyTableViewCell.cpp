/*
 * Builds a payment channel row: an icon, a name and a round mark button. The public constructor
 * makes the Alipay row. The protected one takes a channel key, icon and name so subclasses can
 * make other channels. initWithString selects the mark only when the chosen channel equals the
 * row's own key.
 */
#include "checkout/RPOrderSureBuyTableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "checkout/CheckoutViews.h"

RPOrderSureBuyTableViewCell::RPOrderSureBuyTableViewCell(const QRectF &frame)
    : RPOrderSureBuyTableViewCell(frame, QStringLiteral("alipay"), QStringLiteral("支付宝new"),
                                  QStringLiteral("支付宝"))
{
}

// m_channel is the key later compared in initWithString; icon is an image name and name is the
// shown label text.
RPOrderSureBuyTableViewCell::RPOrderSureBuyTableViewCell(const QRectF &frame, const QString &channel,
                                                         const QString &icon, const QString &name)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), kHeight))),
      m_channel(channel)
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    picIV = platform::makeView<platform::ImageView>(QRectF(10, 12, 20, 20), platform::Image::named(icon));
    picIV->setClipsToBounds(true);
    picIV->setCornerRadius(4);
    nameLbl = smallviews::label(QRectF(40, 12, 100, 20), name, 13, smallviews::ink());
    button = platform::makeView<platform::Button>(QRectF(w - 30, 12, 20, 20));
    button->setImage(platform::Image::named(QStringLiteral("未选中")));
    // The Selected state swaps in the filled image, so setSelected alone changes the mark.
    button->setImage(platform::Image::named(QStringLiteral("选中")), platform::ControlState::Selected);
    // The whole row chooses the channel.
    button->setUserInteractionEnabled(false);
    contentView()->addSubview(picIV);
    contentView()->addSubview(nameLbl);
    contentView()->addSubview(button);
    // The divider starts at x 40, under the name rather than the icon.
    contentView()->addSubview(
        smallviews::filled(QRectF(40, kHeight - 0.5, w - 40, 0.5), smallviews::lineGrey()));
}

void RPOrderSureBuyTableViewCell::initWithString(const QString &channel)
{
    // An exact string comparison: "wx" deselects the Alipay row, and an empty channel deselects
    // every row.
    button->setSelected(channel == m_channel);
}
