#include "platform/web/WindowSettleWait.h"

#include <QObject>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/foundation/Clock.h"
#include "platform/ui/AfterPaint.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace platform {
namespace {

bool moves(const View &view)
{
    if (view.isHidden()) return false;
    if (view.presentationFrame() != view.frame() || std::abs(view.presentationAlpha() - view.alpha()) > 1e-6)
        return true;
    const auto &subviews = view.subviews();
    return std::any_of(subviews.begin(), subviews.end(), [](const auto &subview) { return moves(*subview); });
}

// One wait: the first of its paint check and its time limit to finish runs the work.
struct Pending {
    std::function<void()> work;
    Clock::TaskId limit = 0;
    QPointer<QObject> paints;

    void finish()
    {
        if (!work) return;
        Clock::shared().cancel(limit);
        if (paints) paints->deleteLater();
        std::exchange(work, nullptr)();
    }
};

}  // namespace

bool WindowSettleWait::isStill(const Window &window)
{
    if (const auto root = window.rootView(); root && moves(*root)) return false;
    const auto &overlays = window.overlays();
    return std::none_of(overlays.begin(), overlays.end(),
                        [](const auto &overlay) { return moves(*overlay); });
}

void WindowSettleWait::run(Window *window, double longestWait, std::function<void()> work)
{
    if (!window || !window->hostWidget() || isStill(*window)) {
        work();
        return;
    }
    auto pending = std::make_shared<Pending>();
    pending->work = std::move(work);
    // The watch of the host's paints goes with the window.
    pending->paints = afterPaintWhere(
        window->hostWidget(), [window] { return isStill(*window); },
        [weak = std::weak_ptr(pending)] {
            if (const auto waiting = weak.lock()) waiting->finish();
        });
    // The Clock's task keeps the wait alive until one of the two has run it.
    pending->limit = Clock::shared().schedule(longestWait, [pending] { pending->finish(); });
}

}  // namespace platform
