/*
 * Two navigation helpers: one opens a storyboard scene on the caller's stack, the other pops a
 * screen after a delay.
 */
#include "account/ScenePush.h"

#include "platform/foundation/Dispatch.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

void choosePushVC(platform::ViewController &from, const QString &identifier, const QString &storyboard,
                  const std::function<void(platform::ViewController &)> &configure)
{
    const auto screen = platform::Storyboard::instantiate(storyboard, identifier);
    // With no scene or no navigation controller nothing happens, and `configure` is not called.
    if (!screen || !from.navigationController()) {
        return;
    }
    if (configure) {
        configure(*screen);
    }
    from.navigationController()->pushViewController(screen, true);
}

void leaveAfter(platform::ViewController &screen, double delay, LeaveTo to)
{
    // The block holds the screen only weakly, so a screen already gone is neither kept alive nor
    // popped.
    platform::dispatch::after(delay, [weak = screen.weak_from_this(), to] {
        const auto alive = weak.lock();
        if (!alive || !alive->navigationController()) return;
        if (to == LeaveTo::Root) {
            alive->navigationController()->popToRootViewController(true);
        } else {
            alive->navigationController()->popViewController(true);
        }
    });
}
