/*
 * Registers the awaiting-payment screen, titles it, and adds the "失效订单" link with a round count
 * badge over the bar's right edge. Each row is filled as a paying row. Every reply of the list
 * refreshes the badge from the reply's invalid-order count, so the badge follows the latest page
 * loaded.
 */
#include "orders/RPWaitPayViewController.h"

#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/BadgeText.h"
#include "ui/shared/scenes/WaitPayScene.h"

#include "orders/RPLoseShopViewController.h"
#include "orders/RPWaitPayCell.h"

void RPWaitPayViewController::registerScene()
{
    SceneOpener::registerScreen<WaitPayScene, RPWaitPayViewController>();
}

void RPWaitPayViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    view()->setBackgroundColor(smallviews::backdrop());
    setUpCenterTitle(QStringLiteral("待支付"));
    rightBtn = addBarLink(QStringLiteral("失效订单"));
    // The badge is 16 by 16 and placed 19 points in from the bar's right edge, over the link.
    loseConutLabel = smallviews::label(QRectF(customNav->width() - 19, 30, 16, 16), QString(), 10,
                                       QColor(Qt::white), platform::HorizontalAlignment::Center);
    // A radius of 8, half the badge's side, makes it a circle.
    loseConutLabel->setCornerRadius(8);
    loseConutLabel->setClipsToBounds(true);
    loseConutLabel->setHidden(true);
    customNav->addSubview(loseConutLabel);
}

void RPWaitPayViewController::rightBarItemPress(platform::Button *)
{
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(std::make_shared<RPLoseShopViewController>(), true);
}

void RPWaitPayViewController::replyArrived(const ResponseEnvelope &envelope)
{
    const platform::Value &counts = envelope[QStringLiteral("loseOrderCounts")];
    // A count of zero clears the text and hides the badge. Any other count is formatted by
    // BadgeText.
    const bool none = counts.intValue() == 0;
    loseOrderCounts = none ? QString() : BadgeText::of(counts);
    loseConutLabel->setText(loseOrderCounts);
    loseConutLabel->setHidden(none);
    loseConutLabel->setBackgroundColor(smallviews::red());
}

void RPWaitPayViewController::fill(RPWaitPayCell &cell, const RPMyIndentEntity &record)
{
    cell.initWithModel(record);
}
