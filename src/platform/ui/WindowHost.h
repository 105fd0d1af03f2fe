#pragma once

#include <QWidget>

namespace platform {

class Window;

// The Qt widget that shows a Window: a fixed W × H pixel surface that paints the view tree and turns
// the left mouse button into a finger and the wheel into scrolling. A click makes it the active window.
class WindowHost : public QWidget {
public:
    explicit WindowHost(Window &window);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    Window &m_window;
};

}  // namespace platform
