#include "platform/web/WindowCurtain.h"

#include <QLabel>
#include <QOpenGLContext>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <utility>

#include "platform/ui/AfterPaint.h"

namespace platform {
namespace {

// A picture of `window` over it: on top, without a frame, outside the window manager's hands, never
// taking the focus or the input (what the shopper does meanwhile reaches the window below).
QWidget *curtainOver(QWidget *window)
{
    auto *curtain = new QLabel;
    curtain->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                            Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    curtain->setAttribute(Qt::WA_ShowWithoutActivating);
    curtain->setAttribute(Qt::WA_DeleteOnClose);
    curtain->setPixmap(window->grab());
    curtain->setGeometry(window->geometry());
    curtain->show();
    return curtain;
}

}  // namespace

bool WindowCurtain::isNeededFor(const QWidget *host)
{
    const QWidget *window = host ? host->window() : nullptr;
    const QOpenGLContext *shared = QOpenGLContext::globalShareContext();
    return window && window->isVisible() && window->windowHandle() &&
           window->windowHandle()->surfaceType() == QSurface::RasterSurface && shared && shared->isValid();
}

// One change behind a curtain: the first of the window's paint after it and the window's end finishes it.
struct Covered {
    QPointer<QWidget> curtain;
    std::function<void()> done;

    void finish()
    {
        if (curtain) curtain->close();
        if (done) std::exchange(done, nullptr)();
    }
};

void WindowCurtain::change(QWidget *host, std::function<void()> change, std::function<void()> done)
{
    if (!isNeededFor(host)) {
        change();
        done();
        return;
    }
    auto covered = std::make_shared<Covered>(Covered{curtainOver(host->window()), std::move(done)});
    QObject::connect(host, &QObject::destroyed, covered->curtain, [covered] { covered->finish(); });
    // Once the curtain has drawn itself it is on screen.
    afterPaintWhere(
        covered->curtain, [] { return true; },
        [covered, host = QPointer<QWidget>(host), change = std::move(change)] {
            if (!host) return;
            change();
            // The window made anew lies above the curtain.
            covered->curtain->raise();
            afterPaintWhere(
                host, [] { return true; }, [covered] { covered->finish(); });
        });
}

}  // namespace platform
