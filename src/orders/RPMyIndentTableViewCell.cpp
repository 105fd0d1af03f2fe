#include "orders/RPMyIndentTableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/MyTool.h"

#include "ui/shared/OrderRowLook.h"

RPMyIndentTableViewCell::RPMyIndentTableViewCell()
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(QColor(239, 239, 239));
    baseView = platform::View::make(QRectF(0, 0, w, 110));
    baseView->setBackgroundColor(Qt::white);
    contentView()->addSubview(baseView);
    clockImageView = platform::makeView<platform::ImageView>(
        QRectF(10, 16, 14, 14), platform::Image::named(QStringLiteral("1待收货")));
    trendsLabel = orderlook::label(QRectF(34, 12, 56, 21), 12, "#333333");
    trendsLabel->setText(QStringLiteral("订单动态"));
    evaluateBtn = orderlook::framedButton(QRectF(w - 69, 12, 59, 22), QString(), "#f84e4e", 12, 2);
    evaluateBtn->addAction([this](platform::Button &) { clickRow(); });
    titileImage = platform::makeView<platform::ImageView>(QRectF(8, 40, 60, 60));
    titleLabel = orderlook::label(QRectF(76, 35, 48, 21), 12, "#f84e4e");
    titleLabel->setText(QStringLiteral("订单金额"));
    priceLabel =
        orderlook::label(QRectF(w - 120, 35, 110, 21), 12, "#333333", platform::HorizontalAlignment::Right);
    indentNumberLabel = orderlook::label(QRectF(76, 65, 234, 15), 12, "#aaaaaa");
    indentTimeLabel = orderlook::label(QRectF(76, 82, 210, 21), 12, "#aaaaaa");
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             orderlook::rule(QRectF(0, 109, w, 1)), clockImageView, trendsLabel, evaluateBtn, titileImage,
             titleLabel, priceLabel, indentNumberLabel, indentTimeLabel}) {
        baseView->addSubview(view);
    }
}

void RPMyIndentTableViewCell::initWithMyIndenModel(const RPMyIndentEntity &record)
{
    model = record;
    type = qint32(record.orderType);
    indentNumberLabel->setText(QStringLiteral("订单号: ") + RPMyIndentEntity::shownOrderSn(record.orderSn));
    titileImage->setImageWithURL(QUrl(record.imageUrl),
                                 platform::Image::named(QStringLiteral("cell-loading.jpg")));
    indentTimeLabel->setText(QStringLiteral("下单时间: ") +
                             MyTool::getDateStringWithDateFormat(record.createTime));
    priceLabel->setText(orderlook::yuan(record.allPricet));
    evaluateBtn->setTitle(record.typeName);
    const bool ended =
        record.orderType >= RPMyIndentEntity::Completed && record.orderType <= RPMyIndentEntity::Cancelled;
    orderlook::recolour(*evaluateBtn, ended ? "#aaaaaa" : "#f84e4e");
}

void RPMyIndentTableViewCell::clickRow()
{
    if (ChosenIDBlock) ChosenIDBlock(indexpath);
}
