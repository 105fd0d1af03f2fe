#include "orders/RPMyIndentTypeTableViewCell.h"

#include "platform/ui/Label.h"

#include "ui/shared/OrderRowLook.h"

#include "orders/RPMyIndentEntity.h"

RPMyIndentTypeTableViewCell::RPMyIndentTypeTableViewCell()
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(Qt::white);
    indentType = orderlook::label(QRectF(10, 6, w - 20, 20), 14, "#f84e4e");
    auto numberCaption = orderlook::label(QRectF(10, 44, 70, 20), 13, "#aaaaaa");
    numberCaption->setText(QStringLiteral("订单编号："));
    tomCodeStr = orderlook::label(QRectF(80, 44, w - 90, 20), 13, "#333333");
    auto timeCaption = orderlook::label(QRectF(10, 74, 70, 20), 13, "#aaaaaa");
    timeCaption->setText(QStringLiteral("下单时间："));
    timeLabel = orderlook::label(QRectF(80, 74, w - 90, 20), 13, "#333333");
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             indentType, orderlook::rule(QRectF(8, 32, w - 16, 0.5)), numberCaption, tomCodeStr, timeCaption,
             timeLabel}) {
        contentView()->addSubview(view);
    }
}

QString RPMyIndentTypeTableViewCell::stateName(qint64 typeID)
{
    return typeID >= RPMyIndentEntity::OffShelf ? QStringLiteral("商品已下架")
                                                : RPMyIndentEntity::typeNameFor(typeID);
}

void RPMyIndentTypeTableViewCell::initTime(const QString &time, const QString &tomCode, qint64 typeID)
{
    timeLabel->setText(time);
    tomCodeStr->setText(tomCode);
    indentType->setText(stateName(typeID));
    const bool open = typeID >= 0 && typeID < RPMyIndentEntity::Completed;
    indentType->setTextColor(orderlook::css(open ? "#f84e4e" : "#333333"));
}
