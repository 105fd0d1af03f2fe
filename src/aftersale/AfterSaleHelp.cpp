/*
 * Places the "帮助" icon in a screen's custom bar and pushes the rules page when the icon is tapped.
 * The icon's action and the free `pushgo` both reach the same push.
 */
#include "aftersale/AfterSaleHelp.h"

#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"

#include "ui/base/RPBaseViewController.h"

#include "aftersale/RPAfterSaleHtmlViewController.h"

namespace aftersalehelp {

std::shared_ptr<platform::Button> addHelpButton(RPBaseViewController &screen)
{
    // The icon is 20 by 20, 32 from the top and 35 from the right edge; on a 375-wide screen it
    // spans x 340 to 360.
    auto button = platform::makeView<platform::Button>(QRectF(platform::screen::width() - 35, 32, 20, 20));
    button->setImage(platform::Image::named(QStringLiteral("帮助")));
    button->addAction(screen.weak_from_this(), [&screen](platform::Button &) { pushgo(screen); });
    screen.customNav->addSubview(button);
    return button;
}

void pushgo(RPBaseViewController &screen)
{
    // Nothing is pushed while the screen is outside a navigation stack.
    if (platform::NavigationController *navigation = screen.navigationController())
        navigation->pushViewController(std::make_shared<RPAfterSaleHtmlViewController>(), true);
}

}  // namespace aftersalehelp
