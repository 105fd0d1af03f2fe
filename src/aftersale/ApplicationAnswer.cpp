#include "aftersale/ApplicationAnswer.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/RPBaseViewController.h"

namespace applicationanswer {

namespace {

// Back to the screen that started the after-sale road (the first above the root), whichever screen
// opened the claim.
void popToFirstAboveRoot(const std::weak_ptr<platform::ViewController> &weak)
{
    const auto screen = weak.lock();
    platform::NavigationController *navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation || navigation->viewControllers().size() < 2) return;
    navigation->popToViewController(navigation->viewControllers()[1].get(), true);
}

}  // namespace

void show(const std::weak_ptr<platform::ViewController> &screen, const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        RPBaseViewController::showRefusal(envelope.result().text());
        return;
    }
    showConfirmAlert(QString(), QStringLiteral("申请成功"), [screen] { popToFirstAboveRoot(screen); });
}

}  // namespace applicationanswer
