/*
 * Implements afterPaintWhere with an event filter that is a child of the widget. Each paint posts
 * a check to the main queue. The first check where ready() holds removes the filter, schedules the
 * watch's deletion and runs work once.
 */
#include "platform/ui/AfterPaint.h"

#include <QEvent>
#include <QWidget>

#include <utility>

#include "platform/foundation/Dispatch.h"

namespace platform {
namespace {

class PaintWatch : public QObject {
public:
    PaintWatch(QWidget *widget, std::function<bool()> ready, std::function<void()> work)
        : QObject(widget), m_ready(std::move(ready)), m_work(std::move(work))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // The main queue's turn comes once the paint event that posted it is over.
        if (event->type() == QEvent::Paint && m_work)
            dispatch::toMain([watch = QPointer<PaintWatch>(this)] {
                if (watch) watch->check();
            });
        // Returning false lets the paint go on as usual.
        return false;
    }

private:
    void check()
    {
        if (!m_work || !m_ready()) return;
        parent()->removeEventFilter(this);
        deleteLater();
        // m_work is cleared before it runs, so checks still queued from later paints return early.
        std::exchange(m_work, nullptr)();
    }

    std::function<bool()> m_ready;
    std::function<void()> m_work;
};

}  // namespace

QPointer<QObject> afterPaintWhere(QWidget *widget, std::function<bool()> ready, std::function<void()> work)
{
    if (!widget) {
        work();
        return nullptr;
    }
    return new PaintWatch(widget, std::move(ready), std::move(work));
}

}  // namespace platform
