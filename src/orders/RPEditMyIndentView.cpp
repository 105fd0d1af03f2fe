/*
 * Builds an order's action bar from the order's state. The constructor draws a top rule and two
 * framed buttons, and a switch then gives each button a tag and a title. setRightAlone hides the
 * left button and widens the right one across the bar. addCaption puts a small line of text inside
 * the left button. A state the switch does not name leaves both buttons visible with no titles.
 */
#include "orders/RPEditMyIndentView.h"

#include "platform/foundation/Money.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "orders/records/RPMyIndentEntity.h"

namespace {

constexpr double kTop = 13;

}  // namespace

RPEditMyIndentView::RPEditMyIndentView(const QRectF &frame, qint64 type, qint64 price, bool backapp)
    : View(frame), orderType(type), payPrice(price), IsBackapp(backapp)
{
    setBackgroundColor(Qt::white);
    addSubview(smallviews::rule(QRectF(0, 0, frame.width(), 0.5)));
    addEdieIndentBtns();
}

void RPEditMyIndentView::addEdieIndentBtns()
{
    // Each button is half the width less 30. On a 375-wide bar that is 157.5, with the left button
    // at x 22, the right one at x 193.5, and 14 points between them.
    const double half = width() / 2 - 30;
    cancelBtn = smallviews::framedButton(QRectF(22, kTop, half, 30), QString(), smallviews::grey(), 13, 4);
    payBtn = smallviews::framedButton(QRectF(half + 36, kTop, half, 30), QString(), smallviews::red(), 13, 4);
    addSubview(cancelBtn);
    addSubview(payBtn);
    switch (orderType) {
        case RPMyIndentEntity::AwaitingPayment:
            setLeft(Cancel, QStringLiteral("取消订单"));
            // payPrice goes through Money::ofFen(...).yuan(), so the title shows yuan rather than
            // fen.
            setRight(Pay, QStringLiteral("支付￥%1元").arg(platform::Money::ofFen(payPrice).yuan()));
            break;
        case RPMyIndentEntity::AwaitingReceipt:
            setLeft(Trace, QStringLiteral("查看物流"));
            setRight(Receive, QStringLiteral("确认收货"));
            break;
        case RPMyIndentEntity::AwaitingReview:
        case RPMyIndentEntity::Completed: {
            // Awaiting review and completed share one layout. Only the right button differs: tag
            // Review with "评价", or tag None with "已完成".
            const bool review = orderType == RPMyIndentEntity::AwaitingReview;
            const int right = review ? Review : None;
            const QString title = review ? QStringLiteral("评价") : QStringLiteral("已完成");
            if (!IsBackapp) {
                setLeft(BuyAgain, QStringLiteral("再次购买"));
                setRightAlone(right, title);
                break;
            }
            // With IsBackapp, the left button is the after-sale action with the seven-day caption.
            // daylabel keeps that caption only while the order awaits review.
            setLeft(AfterSale, QStringLiteral("申请售后"));
            const auto caption = addCaption();
            if (review) daylabel = caption;
            setRight(right, title);
            break;
        }
        case RPMyIndentEntity::AfterSale:
            setRightAlone(AfterSale, QStringLiteral("申请售后"));
            break;
        case RPMyIndentEntity::Refunded:
        case RPMyIndentEntity::Cancelled:
            setRightAlone(BuyAgain, QStringLiteral("重新购买"));
            break;
        default:
            break;
    }
}

void RPEditMyIndentView::setLeft(int tag, const QString &title)
{
    cancelBtn->setTag(tag);
    cancelBtn->setTitle(title);
}

void RPEditMyIndentView::setRight(int tag, const QString &title)
{
    payBtn->setTag(tag);
    payBtn->setTitle(title);
}

void RPEditMyIndentView::setRightAlone(int tag, const QString &title)
{
    cancelBtn->setHidden(true);
    // The widened button spans the bar less 10 on each side and is one point shorter than the
    // pair's 30.
    payBtn->setFrame(QRectF(10, kTop, width() - 20, 29));
    setRight(tag, title);
}

std::shared_ptr<platform::Label> RPEditMyIndentView::addCaption()
{
    // The smaller font and the -10 top inset lift the title, leaving room for the caption at y 17
    // beneath it.
    cancelBtn->setTitleFont(platform::Font::system(12));
    cancelBtn->setTitleEdgeInsets(platform::EdgeInsets{-10, 0, 0, 0});
    auto caption = smallviews::label(QRectF(0, 17, cancelBtn->width(), 10), QString(), 10, smallviews::grey(),
                                     platform::HorizontalAlignment::Center);
    caption->setText(QStringLiteral("（七天内有效）"));
    // The caption is a subview of the button, so it moves and hides with the button.
    cancelBtn->addSubview(caption);
    return caption;
}
