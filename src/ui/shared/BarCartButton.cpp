/*
 * Builds the bar's cart button and carries out its tap. The button forwards taps to the screen's
 * rightBarItemPress, and openCart records an analytics event before pushing the cart scene.
 */
#include "ui/shared/BarCartButton.h"

#include "platform/services/AnalyticsReporter.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/RPSHopDateButton.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/NetworkShopCarScene.h"

namespace barcart {

std::shared_ptr<RPSHopDateButton> addCartButton(RPBaseViewController &screen, qint64 holdTime)
{
    auto button = platform::makeView<RPSHopDateButton>();
    button->initWithTime(holdTime);
    RPBaseViewController *host = &screen;
    button->addAction(screen.weak_from_this(),
                      [host](platform::Button &sender) { host->rightBarItemPress(&sender); });
    button->setSuperVC(screen.weak_from_this());
    // customNav is dereferenced here, so the screen must have built its custom bar before this is
    // called.
    screen.customNav->addSubview(button);
    return button;
}

void openCart(RPBaseViewController &screen, qint64 backTab)
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("Main_shoppingcart"));
    SceneOpener::push(screen, NetworkShopCarScene{backTab});
}

}  // namespace barcart
