#include "platform/web/WindowSettleWait.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/foundation/Clock.h"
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

// Looks at the window again right after each paint of its host (a queued call runs once the paint
// event that posted it is over). A child of the host: it goes with the window.
class PaintCheck : public QObject {
public:
    PaintCheck(Window &window, std::weak_ptr<Pending> pending)
        : QObject(window.hostWidget()), m_window(window), m_pending(std::move(pending))
    {
        parent()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const auto pending = m_pending.lock();
                    if (pending && WindowSettleWait::isStill(m_window)) pending->finish();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    Window &m_window;
    std::weak_ptr<Pending> m_pending;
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
    pending->paints = new PaintCheck(*window, pending);
    // The Clock's task keeps the wait alive until one of the two has run it.
    pending->limit = Clock::shared().schedule(longestWait, [pending] { pending->finish(); });
}

}  // namespace platform
