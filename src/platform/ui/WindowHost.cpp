#include "platform/ui/WindowHost.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

#include "platform/ui/Window.h"

namespace platform {

WindowHost::WindowHost(Window &window) : m_window(window)
{
    setFixedSize(static_cast<int>(std::ceil(window.size().width())),
                 static_cast<int>(std::ceil(window.size().height())));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WindowHost::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_window.paintHost(painter);
}

void WindowHost::mousePressEvent(QMouseEvent *event)
{
    // A click gives the window the keyboard, for the text field it lands on; a window manager does
    // this itself, a bare X server (a virtual display) does not.
    if (!isActiveWindow()) activateWindow();
    if (event->button() == Qt::LeftButton) m_window.touchDown(event->position());
}

void WindowHost::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) m_window.touchMove(event->position());
}

void WindowHost::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) m_window.touchUp(event->position());
}

void WindowHost::wheelEvent(QWheelEvent *event)
{
    // Qt reports a turn away from the user (towards the top of the content) as positive, and one notch
    // as 120 eighths of a degree.
    const QPointF delta = !event->pixelDelta().isNull()
                              ? -QPointF(event->pixelDelta())
                              : -QPointF(event->angleDelta()) / 120.0 * View::kPointsPerWheelNotch;
    if (m_window.scrollWheel(event->position(), delta))
        event->accept();
    else
        event->ignore();
}

}  // namespace platform
