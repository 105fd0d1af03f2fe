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

void WidgetPlacer::showAt(const QRect &geometry) { m_geometry = geometry; }

bool WidgetPlacer::eventFilter(QObject *, QEvent *event)
{
    // Seen before the host paints: what this paint asks for starts from nothing, and is applied once
    // the paint is over (a queued call runs after the event that posted it).
    if (event->type() == QEvent::Paint) {
        m_geometry.reset();
        if (!m_placing) {
            m_placing = true;
            QMetaObject::invokeMethod(this, &WidgetPlacer::placeNow, Qt::QueuedConnection);
        }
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
