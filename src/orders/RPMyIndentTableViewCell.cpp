/*
 * Builds one row of the all-orders list. The constructor lays out a fixed white card once.
 * initWithMyIndenModel then fills that card from an RPMyIndentEntity each time the row is shown.
 * The list controller sets indexpath and ChosenIDBlock after filling, so a tap on the state button
 * reports the row it was filled for.
 */
#include "orders/RPMyIndentTableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/MyTool.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/PriceText.h"

RPMyIndentTableViewCell::RPMyIndentTableViewCell()
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(smallviews::pageGrey());
    // The card is 110 high, but the row is kHeight 120. The grey content view therefore shows as a
    // 10-point gap under each card.
    baseView = platform::View::make(QRectF(0, 0, w, 110));
    baseView->setBackgroundColor(Qt::white);
    contentView()->addSubview(baseView);
    clockImageView = platform::makeView<platform::ImageView>(
        QRectF(10, 16, 14, 14), platform::Image::named(QStringLiteral("1待收货")));
    trendsLabel = smallviews::label(QRectF(34, 12, 56, 21), QString(), 12, smallviews::ink());
    trendsLabel->setText(QStringLiteral("订单动态"));
    // The button spans w-69 to w-10, leaving a 10-point right margin. priceLabel below (w-120, 110
    // wide) ends at the same edge.
    evaluateBtn = smallviews::framedButton(QRectF(w - 69, 12, 59, 22), QString(), smallviews::red(), 12, 2);
    evaluateBtn->addAction([this](platform::Button &) { clickRow(); });
    titileImage = platform::makeView<platform::ImageView>(QRectF(8, 40, 60, 60));
    titleLabel = smallviews::label(QRectF(76, 35, 48, 21), QString(), 12, smallviews::red());
    titleLabel->setText(QStringLiteral("订单金额"));
    priceLabel = smallviews::label(QRectF(w - 120, 35, 110, 21), QString(), 12, smallviews::ink(),
                                   platform::HorizontalAlignment::Right);
    indentNumberLabel = smallviews::label(QRectF(76, 65, 234, 15), QString(), 12, smallviews::grey());
    indentTimeLabel = smallviews::label(QRectF(76, 82, 210, 21), QString(), 12, smallviews::grey());
    // The 1-point rule at y 109 is the card's last line, just above the grey gap.
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             smallviews::rule(QRectF(0, 109, w, 1)), clockImageView, trendsLabel, evaluateBtn, titileImage,
             titleLabel, priceLabel, indentNumberLabel, indentTimeLabel}) {
        baseView->addSubview(view);
    }
}

void RPMyIndentTableViewCell::initWithMyIndenModel(const RPMyIndentEntity &record)
{
    // Every label, the image and the button colour are set again on each call. A reused cell
    // therefore keeps nothing from the order it showed before.
    model = record;
    type = qint32(record.orderType);
    indentNumberLabel->setText(QStringLiteral("订单号: ") + RPMyIndentEntity::shownOrderSn(record.orderSn));
    // The loading picture stays until the order's image at imageUrl arrives.
    titileImage->setImageWithURL(QUrl(record.imageUrl),
                                 platform::Image::named(QStringLiteral("cell-loading.jpg")));
    indentTimeLabel->setText(QStringLiteral("下单时间: ") +
                             MyTool::getDateStringWithDateFormat(record.createTime));
    priceLabel->setText(pricetext::yuan(record.allPricet));
    evaluateBtn->setTitle(record.typeName);
    // States from Completed through Cancelled inclusive count as ended and make the button grey.
    // Every other state, including unknown ones, keeps it red.
    const bool ended =
        record.orderType >= RPMyIndentEntity::Completed && record.orderType <= RPMyIndentEntity::Cancelled;
    smallviews::recolour(*evaluateBtn, ended ? smallviews::grey() : smallviews::red());
}

void RPMyIndentTableViewCell::clickRow()
{
    // Without a bound ChosenIDBlock, a tap does nothing.
    if (ChosenIDBlock) ChosenIDBlock(indexpath);
}
