#include "platform/ui/WidgetPlacer.h"

#include <QEvent>
#include <QWidget>

namespace platform {

WidgetPlacer::WidgetPlacer(QWidget *host, Place place) : m_host(host), m_place(std::move(place))
{
    host->installEventFilter(this);
}

WidgetPlacer::~WidgetPlacer()
{
    if (m_host) m_host->removeEventFilter(this);
}

QWidget *WidgetPlacer::host() const { return m_host; }

void WidgetPlacer::showAt(const QRect &geometry)
{
    m_geometry = geometry;
    // A placer made during this very paint did not see it begin: it places after it all the same.
    queuePlacing();
}

void WidgetPlacer::queuePlacing()
{
    if (m_placing) return;
    m_placing = true;
    QMetaObject::invokeMethod(this, &WidgetPlacer::placeNow, Qt::QueuedConnection);
}

bool WidgetPlacer::eventFilter(QObject *, QEvent *event)
{
    // Seen before the host paints: what this paint asks for starts from nothing, and is applied once
    // the paint is over (a queued call runs after the event that posted it).
    if (event->type() == QEvent::Paint) {
        m_geometry.reset();
        queuePlacing();
    }
    return false;
}

void WidgetPlacer::placeNow()
{
    m_placing = false;
    // A copy: placing may delete this placer (a web view that drops its widget).
    const Place place = m_place;
    place(m_geometry);
}

}  // namespace platform
