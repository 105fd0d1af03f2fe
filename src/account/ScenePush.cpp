#include "account/ScenePush.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

void choosePushVC(platform::ViewController &from, const QString &identifier, const QString &storyboard,
                  const std::function<void(platform::ViewController &)> &configure)
{
    const auto screen = platform::Storyboard::instantiate(storyboard, identifier);
    if (!screen || !from.navigationController()) {
        return;
    }
    if (configure) {
        configure(*screen);
    }
    from.navigationController()->pushViewController(screen, true);
}
