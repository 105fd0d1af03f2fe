/*
 * Builds the head of one order's section. It draws a 10-point backdrop strip with rules above and
 * below it, then a clock icon, the placing time and the order number between two rules. The shown
 * data comes from the last entry of items, copied into model when the view is made. Later changes
 * to model don't update the labels.
 */
#include "orders/RPMySectionsView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/MyTool.h"
#include "ui/base/SmallViews.h"

RPMySectionsView::RPMySectionsView(const QRectF &frame, const std::vector<RPMyIndentEntity> &items)
    : View(frame)
{
    const double w = frame.width();
    setBackgroundColor(Qt::white);
    // With an empty items, model stays default-constructed. The time and number labels are then
    // built from its default fields.
    if (!items.empty()) model = items.back();
    sepView = smallviews::rule(QRectF(0, 0, w, 0.5));
    clockImageView = platform::makeView<platform::ImageView>(
        QRectF(10, 22, 11, 11), platform::Image::named(QStringLiteral("时间小图标")));
    clockLabel = smallviews::label(QRectF(26, 10.5, 200, 34), QString(), 11, smallviews::grey());
    clockLabel->setText(MyTool::getDateStringWithDateFormat(model.createTime));
    orderIdLabel = smallviews::label(QRectF(w - 160, 10.5, 150, 34), QString(), 11, smallviews::grey(),
                                     platform::HorizontalAlignment::Right);
    // The number is passed through RPMyIndentEntity::shownOrderSn before it is shown, not used as
    // stored.
    orderIdLabel->setText(QStringLiteral("订单号:") + RPMyIndentEntity::shownOrderSn(model.orderSn));
    // The filled strip is added first, so the rules and labels added after it draw above it.
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             smallviews::filled(QRectF(0, 0, w, 10), smallviews::backdrop()), sepView,
             smallviews::rule(QRectF(0, 10, w, 0.5)), clockImageView, clockLabel, orderIdLabel,
             smallviews::rule(QRectF(0, 43.5, w, 0.5))}) {
        addSubview(view);
    }
}
