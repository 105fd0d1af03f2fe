#include "orders/RPMySectionsView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/MyTool.h"

#include "ui/shared/OrderRowLook.h"

RPMySectionsView::RPMySectionsView(const QRectF &frame, const std::vector<RPMyIndentEntity> &items)
    : View(frame)
{
    const double w = frame.width();
    setBackgroundColor(Qt::white);
    if (!items.empty()) model = items.back();
    sepView = orderlook::rule(QRectF(0, 0, w, 0.5));
    clockImageView = platform::makeView<platform::ImageView>(
        QRectF(10, 22, 11, 11), platform::Image::named(QStringLiteral("时间小图标")));
    clockLabel = orderlook::label(QRectF(26, 10.5, 200, 34), 11, "#aaaaaa");
    clockLabel->setText(MyTool::getDateStringWithDateFormat(model.createTime));
    orderIdLabel =
        orderlook::label(QRectF(w - 160, 10.5, 150, 34), 11, "#aaaaaa", platform::HorizontalAlignment::Right);
    orderIdLabel->setText(QStringLiteral("订单号:") + RPMyIndentEntity::shownOrderSn(model.orderSn));
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             orderlook::rule(QRectF(0, 0, w, 10), "#eeeeee"), sepView, orderlook::rule(QRectF(0, 10, w, 0.5)),
             clockImageView, clockLabel, orderIdLabel, orderlook::rule(QRectF(0, 43.5, w, 0.5))}) {
        addSubview(view);
    }
}
