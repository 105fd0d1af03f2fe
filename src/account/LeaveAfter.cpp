/*
 * Schedules a delayed pop of a screen, holding it only weakly so a screen already gone is left
 * alone.
 */
#include "account/LeaveAfter.h"

#include "platform/foundation/Dispatch.h"
#include "platform/ui/NavigationController.h"

void leaveAfter(platform::ViewController &screen, double delay, LeaveTo to)
{
    // A weak pointer, so the delay never keeps a closed screen alive.
    platform::dispatch::after(delay, [weak = screen.weak_from_this(), to] {
        const auto alive = weak.lock();
        // Does nothing when the screen is gone or no longer in a navigation stack.
        if (!alive || !alive->navigationController()) return;
        if (to == LeaveTo::Root) {
            alive->navigationController()->popToRootViewController(true);
        } else {
            alive->navigationController()->popViewController(true);
        }
    });
}
