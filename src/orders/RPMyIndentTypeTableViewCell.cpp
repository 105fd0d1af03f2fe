/*
 * Builds the first row of an order's detail and fills it for one order. The constructor places the
 * views once: a state label, a rule under it, and caption/value pairs for the order number and the
 * time it was placed. initTime then writes the three values. It takes the state text from
 * stateName and picks its colour from where typeID falls.
 */
#include "orders/RPMyIndentTypeTableViewCell.h"

#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "orders/records/RPMyIndentEntity.h"

RPMyIndentTypeTableViewCell::RPMyIndentTypeTableViewCell()
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(Qt::white);
    indentType = smallviews::label(QRectF(10, 6, w - 20, 20), QString(), 14, smallviews::red());
    auto numberCaption = smallviews::label(QRectF(10, 44, 70, 20), QString(), 13, smallviews::grey());
    numberCaption->setText(QStringLiteral("订单编号："));
    tomCodeStr = smallviews::label(QRectF(80, 44, w - 90, 20), QString(), 13, smallviews::ink());
    auto timeCaption = smallviews::label(QRectF(10, 74, 70, 20), QString(), 13, smallviews::grey());
    timeCaption->setText(QStringLiteral("下单时间："));
    timeLabel = smallviews::label(QRectF(80, 74, w - 90, 20), QString(), 13, smallviews::ink());
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             indentType, smallviews::rule(QRectF(8, 32, w - 16, 0.5)), numberCaption, tomCodeStr, timeCaption,
             timeLabel}) {
        contentView()->addSubview(view);
    }
}

QString RPMyIndentTypeTableViewCell::stateName(qint64 typeID)
{
    // Any typeID at or above RPMyIndentEntity::OffShelf reads "商品已下架" whatever typeNameFor would
    // give. Every lower value, negatives included, goes to RPMyIndentEntity::typeNameFor.
    return typeID >= RPMyIndentEntity::OffShelf ? QStringLiteral("商品已下架")
                                                : RPMyIndentEntity::typeNameFor(typeID);
}

void RPMyIndentTypeTableViewCell::initTime(const QString &time, const QString &tomCode, qint64 typeID)
{
    timeLabel->setText(time);
    tomCodeStr->setText(tomCode);
    indentType->setText(stateName(typeID));
    // Only states from 0 up to, but not including, Completed are drawn red. Negative values and
    // Completed or higher use ink. For example, Completed - 1 is red and Completed is ink.
    const bool open = typeID >= 0 && typeID < RPMyIndentEntity::Completed;
    indentType->setTextColor(open ? smallviews::red() : smallviews::ink());
}
