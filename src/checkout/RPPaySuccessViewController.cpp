/*
 * Shows the purchase-success screen. On load it reports an analytics event, sets the title and
 * fills the space below the navigation bar with one button the size of the screen, which carries
 * the success picture. Tapping that button or the back button goes through continuBuyAction, which
 * first posts the tab-bar notification and then returns to the home tab.
 */
#include "checkout/RPPaySuccessViewController.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Button.h"

#include "ui/shared/HomeTab.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/PaySuccessScene.h"

void RPPaySuccessViewController::registerScene()
{
    SceneOpener::registerScreen<PaySuccessScene, RPPaySuccessViewController>();
}

void RPPaySuccessViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    platform::AnalyticsReporter::shared().event(QStringLiteral("payscucess"));
    setUpCenterTitle(QStringLiteral("支付成功"));
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    continueBtn = platform::makeView<platform::Button>(QRectF(0, kNavHeight, w, h));
    continueBtn->setAdjustsImageWhenHighlighted(false);
    // The top inset of a third of the screen height lifts the picture up inside the button, while
    // the whole area below the bar stays tappable.
    continueBtn->setContentEdgeInsets({-h / 3, 0, 0, 0});
    continueBtn->setImage(platform::Image::named(QStringLiteral("付款成功-")));
    // The button's action holds the screen only weakly, so the button does not keep its own screen
    // alive.
    const std::weak_ptr<RPPaySuccessViewController> weak = sharedAs<RPPaySuccessViewController>();
    continueBtn->addAction(weak, [weak](platform::Button &) { weak.lock()->continuBuyAction(); });
    view()->addSubview(continueBtn);
}

void RPPaySuccessViewController::sendNotificationClickTabBarTag()
{
    // The tab tag is sent as the string value "0" under the name "clickTag", and observers read it
    // from there.
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("clickTag"),
                                                       platform::Value(QStringLiteral("0")));
}

void RPPaySuccessViewController::continuBuyAction()
{
    // The notification goes out before the navigation change, so the tab bar learns of the switch
    // before the home tab shows.
    sendNotificationClickTabBarTag();
    showHomeTab(*this);
}

// The back button does not return to the previous screen; it leaves the same way the picture does.
void RPPaySuccessViewController::leftBarItemPress(platform::Button *) { continuBuyAction(); }
