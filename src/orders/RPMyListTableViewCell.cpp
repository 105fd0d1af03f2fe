/*
 * Lays out an order's money summary at fixed tops, with titles on the left and right-aligned
 * amounts in a 150-point column ending 10 points from the right edge. initWithAllMoneyStr formats
 * the goods and paid amounts from fen with pricetext::yuan. It shows or hides the discount row and
 * moves the paid row down when the discount row shows. setPostPrice fills the freight on its own,
 * so a caller needs both calls to fill every amount.
 */
#include "orders/RPMyListTableViewCell.h"

#include "platform/foundation/Money.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/PriceText.h"

namespace {

// The discount row and the paid row both start at this top. With no discount, the discount row is
// hidden and the paid row alone takes the place.
constexpr double kPayTop = 83;
// One row lower, 21 points below kPayTop. The paid row moves here so it sits under a visible
// discount row.
constexpr double kPayTopWithDiscount = 104;

}  // namespace

RPMyListTableViewCell::RPMyListTableViewCell()
{
    const double w = platform::screen::width();
    const auto title = [](double top, const QString &text, const QColor &colour) {
        auto made = smallviews::label(QRectF(10, top, 100, 16), QString(), 12, colour);
        made->setText(text);
        return made;
    };
    const auto amount = [w](double top, const QColor &colour) {
        return smallviews::label(QRectF(w - 160, top, 150, 16), QString(), 12, colour,
                                 platform::HorizontalAlignment::Right);
    };
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(Qt::white);
    listMoneyTitle = title(8, QStringLiteral("订单总额"), smallviews::amountInk());
    allMoneyTitle = title(41, QStringLiteral("商品总金额"), smallviews::captionGrey());
    allMoney = amount(41, smallviews::amountInk());
    logMoneyTitle = title(62, QStringLiteral("运费"), smallviews::captionGrey());
    logMoney = amount(62, smallviews::amountInk());
    reduceLabel = title(kPayTop, QStringLiteral("满减"), smallviews::alarmRed());
    reducePriceLabel = amount(kPayTop, smallviews::alarmRed());
    // initWithAllMoneyStr always overwrites this text with the discount amount.
    reducePriceLabel->setText(QStringLiteral("满100减20"));
    payMoneyTitle = title(kPayTop, QStringLiteral("实付金额"), smallviews::captionGrey());
    payMoney = amount(kPayTop, smallviews::amountInk());
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             listMoneyTitle, smallviews::rule(QRectF(10, 32, w - 20, 0.5)), allMoneyTitle, allMoney,
             logMoneyTitle, logMoney, reduceLabel, reducePriceLabel, payMoneyTitle, payMoney}) {
        contentView()->addSubview(view);
    }
}

void RPMyListTableViewCell::initWithAllMoneyStr(qint64 allMoneyFen, qint64 pay, qint64 type,
                                                const QString &reduce, qint64 reducePrice)
{
    plusType = type;
    allMoney->setText(pricetext::yuan(allMoneyFen));
    payMoney->setText(pricetext::yuan(pay));
    // A type of 1 or more shows the discount row and puts the paid row at 104. A type of 0 or
    // below hides it and keeps the paid row at 83. Both tops are set on every call, so a reused
    // cell doesn't keep the previous order's layout.
    const bool discount = type >= 1;
    reduceLabel->setHidden(!discount);
    reducePriceLabel->setHidden(!discount);
    reduceLabel->setText(reduce);
    // The discount is written even while its row is hidden. reducePrice is in fen and is shown
    // with "￥-" in front.
    reducePriceLabel->setText(QStringLiteral("￥-") + platform::Money::ofFen(reducePrice).yuan());
    payMoneyTitle->setTop(discount ? kPayTopWithDiscount : kPayTop);
    payMoney->setTop(discount ? kPayTopWithDiscount : kPayTop);
}

void RPMyListTableViewCell::setPostPrice(qint64 postPrice)
{
    // Only an exact 0 shows "包邮". Any other value, a negative one included, is formatted as a yuan
    // amount.
    logMoney->setText(postPrice == 0 ? QStringLiteral("包邮") : pricetext::yuan(postPrice));
}
