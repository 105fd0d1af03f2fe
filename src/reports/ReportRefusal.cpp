/*
 * Shows a one-button alert for a refused request. When the alert is dismissed, it can pop the
 * screen that raised it.
 */
#include "reports/ReportRefusal.h"

#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"

void refuseThenClose(platform::ViewController &screen, const QString &message, bool closes)
{
    // The alert holds the screen weakly, so an open alert does not keep a left screen alive.
    const std::weak_ptr<platform::ViewController> weak = screen.weak_from_this();
    std::make_shared<platform::AlertView>(QString(), message, QStringLiteral("确认"), QStringList(),
                                          [weak, closes](int) {
                                              const auto shown = weak.lock();
                                              // Nothing is closed when closing is off, when the
                                              // screen is gone, or when it has left its stack.
                                              if (!closes || !shown || !shown->navigationController()) return;
                                              platform::NavigationController &stack =
                                                  *shown->navigationController();
                                              // Once an earlier alert has popped the screen, it is
                                              // no longer on top, so a later alert pops nothing.
                                              if (stack.topViewController() == shown)
                                                  stack.popViewController(true);
                                          })
        ->show();
}
