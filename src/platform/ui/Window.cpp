/*
 * Implements a phone-sized window: a root view that fills it, the root screen's view inside that,
 * and overlays drawn and hit-tested above it in list order. Every paint, touch and test hook first
 * runs a layout pass over the root view and the overlays. The host widget paints through
 * paintHost(), which sets m_painting so repaint requests made during that paint are dropped. A
 * press opens one TouchSequence: each later phase goes to its gesture recognisers first, then to
 * the hit view unless a recogniser cancelled it. A single file-wide key-window pointer is shared
 * by all windows.
 */
#include "platform/ui/Window.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/foundation/Clock.h"
#include "platform/foundation/LogCategories.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WindowHost.h"

namespace platform {
namespace {

// Set by the first window made and by makeKey(); cleared only when that same window is destroyed,
// so keyWindow() can then return nullptr while other windows still exist.
Window *s_keyWindow = nullptr;

// Stamped with the shared Clock, so on a manual clock drag() controls the timestamps recognisers
// see.
Touch touchAt(const QPointF &point) { return Touch{point, Clock::shared().now()}; }

}  // namespace

// One finger's sequence from down to up: the view it landed on and the recognisers that watch it.
struct Window::TouchSequence {
    // Weak: the view may leave the tree during the sequence, and delivery then skips it.
    std::weak_ptr<View> view;
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
    // Set once, by the first recogniser that recognises and cancels view touches; after that the
    // view gets no further phases.
    bool viewCancelled = false;
    // touchCancel() has no point of its own and reuses the last down or move position.
    QPointF lastPoint;
};

Window::Window(const QSizeF &size) : m_size(size), m_rootView(View::make(QRectF(QPointF(), size)))
{
    // Screens with a clear background show white, not the host's undefined pixels.
    m_rootView->setBackgroundColor(Qt::white);
    attachRoot(*m_rootView);
    if (!s_keyWindow) s_keyWindow = this;
}

Window::~Window()
{
    if (s_keyWindow == this) s_keyWindow = nullptr;
    // The host widget is destroyed first, while the tree it paints is still attached.
    m_host.reset();
    // The controller keeps a raw window pointer; cleared so it never points at a destroyed window.
    if (m_rootController) m_rootController->m_window = nullptr;
    for (const auto &overlay : m_overlays) detachRoot(*overlay);
    detachRoot(*m_rootView);
}

Window *Window::keyWindow() { return s_keyWindow; }

void Window::makeKey() { s_keyWindow = this; }

QSizeF Window::size() const { return m_size; }

QRectF Window::bounds() const { return QRectF(QPointF(), m_size); }

std::shared_ptr<View> Window::rootView() const { return m_rootView; }

void Window::setRootViewController(const std::shared_ptr<ViewController> &controller)
{
    if (controller == m_rootController) return;
    const std::shared_ptr<ViewController> old = m_rootController;
    const std::shared_ptr<View> newView = controller ? controller->view() : nullptr;
    // A screen may replace the root while its own view loads (a start screen that goes straight on to
    // the next one); the root set meanwhile stands.
    if (m_rootController != old) return;

    // All begin calls run before the view swap and all end calls after it, giving old
    // will-disappear, new will-appear, old did-disappear, new did-appear.
    if (old) old->beginDisappearance(false);
    if (controller) controller->beginAppearance(false);

    if (old) {
        old->view()->removeFromSuperview();
        old->m_window = nullptr;
    }
    m_rootController = controller;
    if (controller) {
        controller->m_window = this;
        // The new view fills the window whatever frame it was loaded with.
        newView->setFrame(bounds());
        m_rootView->addSubview(newView);
    }

    if (old) old->endDisappearance(false);
    if (controller) controller->endAppearance(false);
}

std::shared_ptr<ViewController> Window::rootViewController() const { return m_rootController; }

void Window::addOverlay(const std::shared_ptr<View> &view)
{
    if (!view || view == m_rootView) return;
    // Captured before detaching, so notifyMovedToWindow() runs only on a real change of window;
    // re-adding an overlay of this window just moves it to the back of the list, the front.
    Window *oldWindow = view->window();
    view->detachFromSuperview();
    m_overlays.push_back(view);
    view->m_rootWindow = this;
    if (oldWindow != this) view->notifyMovedToWindow();
    setNeedsDisplay();
}

void Window::detachOverlay(const View *view)
{
    auto it = std::find_if(m_overlays.begin(), m_overlays.end(),
                           [view](const auto &overlay) { return overlay.get() == view; });
    if (it == m_overlays.end()) return;
    (*it)->m_rootWindow = nullptr;
    m_overlays.erase(it);
    setNeedsDisplay();
}

const std::vector<std::shared_ptr<View>> &Window::overlays() const { return m_overlays; }

void Window::attachRoot(View &view) { view.setWindowForRoot(this); }

void Window::detachRoot(View &view) { view.setWindowForRoot(nullptr); }

View *Window::hitTest(const QPointF &point)
{
    // Loops over a copy so the overlay list can change during hit-testing; reverse order makes the
    // front-most overlay win.
    const auto overlays = m_overlays;
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
        const View &overlay = **it;
        // Window point to the overlay's bounds coordinates: an overlay with frame origin (0,100)
        // and bounds origin (0,40) gets (10,150) as (10,90).
        if (View *hit = (*it)->hitTest(point - overlay.frame().topLeft() + overlay.bounds().topLeft()))
            return hit;
    }
    return m_rootView->hitTest(point - m_rootView->frame().topLeft() + m_rootView->bounds().topLeft());
}

void Window::layoutIfNeeded()
{
    m_rootView->layoutIfNeeded();
    const auto overlays = m_overlays;
    for (const auto &overlay : overlays) overlay->layoutIfNeeded();
}

// Painting ---------------------------------------------------------------------------------------

void Window::render(QPainter &painter) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // The white fill is skipped when the root view covers the whole window.
    if (!m_rootView->isCovering(bounds())) painter.fillRect(bounds(), Qt::white);
    m_rootView->render(painter);
    for (const auto &overlay : m_overlays) overlay->render(painter);
}

void Window::render(QImage &image)
{
    if (image.isNull()) {
        // Fractional sizes round up: a 375.5 × 667 window gives a 376 × 667 image.
        image = QImage(static_cast<int>(std::ceil(m_size.width())),
                       static_cast<int>(std::ceil(m_size.height())), QImage::Format_ARGB32_Premultiplied);
    }
    layoutIfNeeded();
    QPainter painter(&image);
    // The scale comes from the width alone: a 750-pixel-wide image of a 375-point window draws at
    // 2×.
    const double scale = image.width() / m_size.width();
    painter.scale(scale, scale);
    render(painter);
}

bool Window::screenshot(const QString &pngPath)
{
    QImage image;
    render(image);
    const QFileInfo file(pngPath);
    // mkpath creates any missing folders; a failure there or in the PNG write returns false.
    if (!QDir().mkpath(file.absolutePath()) || !image.save(pngPath, "PNG")) {
        qCWarning(logs::ui) << "Window: could not write the screenshot" << pngPath;
        return false;
    }
    return true;
}

void Window::paintHost(QPainter &painter)
{
    // Views that change during the layout pass ask for a repaint; this paint already shows them.
    m_painting = true;
    layoutIfNeeded();
    render(painter);
    m_painting = false;
}

void Window::show()
{
    // The host is made on first show() and kept across hide().
    if (!m_host) m_host = std::make_unique<WindowHost>(*this);
    m_host->show();
}

void Window::hide()
{
    if (m_host) m_host->hide();
}

bool Window::isShown() const { return m_host && m_host->isVisible(); }

QWidget *Window::hostWidget() const { return m_host.get(); }

void Window::setNeedsDisplay()
{
    if (!m_painting && isShown()) m_host->update();
}

// Touches ----------------------------------------------------------------------------------------

void Window::touchDown(const QPointF &point)
{
    // A press while a sequence is open cancels that sequence first.
    if (m_touch) touchCancel();
    layoutIfNeeded();
    View *hit = hitTest(point);
    // A press that hits nothing opens no sequence, so the following moves and release are ignored.
    if (!hit) return;
    m_touch = std::make_unique<TouchSequence>();
    m_touch->view = hit->weak_from_this();
    m_touch->recognizers = recognizersFor(hit);
    for (const auto &recognizer : m_touch->recognizers) recognizer->reset();

    m_touch->lastPoint = point;
    const Touch touch = touchAt(point);
    // Recognisers get each phase before the view, so one that recognises now can cancel the view
    // before deliverToView() runs.
    deliverToRecognizers(touch, &GestureRecognizer::touchBegan);
    deliverToView(touch, &View::touchBegan);
}

void Window::touchMove(const QPointF &point)
{
    if (!m_touch) return;
    m_touch->lastPoint = point;
    const Touch touch = touchAt(point);
    deliverToRecognizers(touch, &GestureRecognizer::touchMoved);
    deliverToView(touch, &View::touchMoved);
}

void Window::touchUp(const QPointF &point)
{
    if (!m_touch) return;
    const Touch touch = touchAt(point);
    deliverToRecognizers(touch, &GestureRecognizer::touchEnded);
    deliverToView(touch, &View::touchEnded);
    endSequence();
}

void Window::touchCancel()
{
    if (!m_touch) return;
    const Touch touch = touchAt(m_touch->lastPoint);
    deliverToRecognizers(touch, &GestureRecognizer::touchCancelled);
    deliverToView(touch, &View::touchCancelled);
    endSequence();
}

// The enabled recognisers of `hit` and its ancestors, but no tap recogniser above a control that keeps
// its taps: the control handles the touch.
std::vector<std::shared_ptr<GestureRecognizer>> Window::recognizersFor(const View *hit)
{
    std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
    bool tapsKept = false;
    // tapsKept is updated after the holder's own recognisers are taken, so a control keeps its own
    // tap recognisers and only its ancestors' taps are dropped; pans and other kinds above it
    // still count.
    for (const View *holder = hit; holder; holder = holder->superview()) {
        for (const auto &recognizer : holder->gestureRecognizers()) {
            const bool isTap = dynamic_cast<const TapGestureRecognizer *>(recognizer.get()) != nullptr;
            if (recognizer->isEnabled() && !(tapsKept && isTap)) recognizers.push_back(recognizer);
        }
        tapsKept = tapsKept || holder->keepsTapsFromAncestors();
    }
    return recognizers;
}

void Window::deliverToRecognizers(const Touch &touch, void (GestureRecognizer::*handler)(const Touch &))
{
    // Copy: an action may end the sequence (a recogniser that closes the window's overlay).
    const auto recognizers = m_touch->recognizers;
    for (const auto &recognizer : recognizers) {
        // Skips recognisers disabled after the press, or whose view is gone.
        if (!recognizer->isEnabled() || !recognizer->view()) continue;
        const auto before = recognizer->state();
        (recognizer.get()->*handler)(touch);
        const auto after = recognizer->state();
        // Counts only a change out of Possible during this very call, so a recogniser already
        // Began that moves on does not fail the others again.
        const bool recognised =
            before == GestureRecognizer::State::Possible &&
            (after == GestureRecognizer::State::Began || after == GestureRecognizer::State::Ended);
        // The action may have ended the sequence, leaving m_touch null.
        if (!recognised || !m_touch) continue;
        // Every other recogniser fails, including those already given this phase.
        for (const auto &other : m_touch->recognizers)
            if (other != recognizer) other->fail();
        if (recognizer->cancelsTouchesInView() && !m_touch->viewCancelled) {
            m_touch->viewCancelled = true;
            if (const auto view = m_touch->view.lock()) view->touchCancelled(touch);
        }
    }
}

void Window::deliverToView(const Touch &touch, void (View::*handler)(const Touch &))
{
    // Once cancelled, the view gets nothing more, not even the release.
    if (!m_touch || m_touch->viewCancelled) return;
    if (const auto view = m_touch->view.lock()) (view.get()->*handler)(touch);
}

void Window::endSequence()
{
    if (!m_touch) return;
    // The sequence is cleared before the recognisers are reset from the moved-out list.
    const auto recognizers = std::move(m_touch->recognizers);
    m_touch.reset();
    for (const auto &recognizer : recognizers) recognizer->reset();
}

bool Window::scrollWheel(const QPointF &point, const QPointF &delta)
{
    layoutIfNeeded();
    // Bubbles from the hit view up through its superviews until one takes the wheel.
    for (View *view = hitTest(point); view; view = view->superview())
        if (view->scrollWheel(delta)) return true;
    return false;
}

// Test hooks -------------------------------------------------------------------------------------

bool Window::tap(const View *view)
{
    layoutIfNeeded();
    // A view of another window, or in none, is refused.
    if (!view || view->window() != this) return false;
    const auto hit = touch(view->convertToWindow(view->bounds().center()));
    return hit && hit->isDescendantOf(view);
}

std::shared_ptr<View> Window::touch(const QPointF &point)
{
    layoutIfNeeded();
    View *found = hitTest(point);
    // Held across the touch: the view may leave the tree with it (a button that closes its panel).
    const std::shared_ptr<View> hit = found ? found->weak_from_this().lock() : nullptr;
    touchDown(point);
    touchUp(point);
    return hit;
}

void Window::drag(const QPointF &from, const QPointF &to, int steps, double seconds)
{
    // At least one step, so the division below never divides by zero.
    steps = std::max(1, steps);
    touchDown(from);
    for (int i = 1; i <= steps; ++i) {
        // Time passes only on the manual Clock: 10 steps over 0.5 seconds advance 0.05 before each
        // move, and the tenth move lands on `to`.
        if (seconds > 0 && Clock::shared().isManual()) Clock::shared().advance(seconds / steps);
        touchMove(from + (to - from) * (static_cast<double>(i) / steps));
    }
    touchUp(to);
}

}  // namespace platform
