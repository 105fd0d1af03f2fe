#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

#include "platform/ui/View.h"

class QPainter;
class QWidget;

namespace platform {

class GestureRecognizer;
class ViewController;
class WindowHost;

// A phone-sized window of W × H points. It holds a root view that fills it, the root screen whose view
// fills the root view, and overlays above both (presented screens, alerts, HUDs), front-most last. An
// overlay's frame is in window coordinates.
//
// Scale: one point is one pixel. The host widget is W × H pixels and screenshot() writes a W × H PNG;
// render() into a larger image draws the same picture scaled to the image's width.
//
// Input: show() opens the host widget, whose mouse stands for a finger (press, move, release become
// touchDown/Move/Up) and whose wheel scrolls (scrollWheel). A touch sequence goes to the view that
// hit-testing finds at the press, and to the gesture recognisers of that view and its ancestors; a
// recogniser that recognises cancels the view's touches unless told not to, and makes the other
// recognisers of the sequence fail. Tests drive the same path with tap(), touch() and drag().
//
// The window does not own itself: whoever makes it keeps it (the app delegate, a test).
class Window {
public:
    // The first window made becomes the key window, until another is made key.
    explicit Window(const QSizeF &size = QSizeF(screen::width(), screen::height()));
    ~Window();
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    // The app's main window, where alerts and HUDs go; nullptr when there is none.
    static Window *keyWindow();
    void makeKey();

    QSizeF size() const;
    QRectF bounds() const;

    std::shared_ptr<View> rootView() const;
    // Swaps the root screen: the old one gets its disappearance calls and the new one its appearance
    // calls (new will-appear before old did-disappear); the new screen's view fills the window.
    void setRootViewController(const std::shared_ptr<ViewController> &controller);
    std::shared_ptr<ViewController> rootViewController() const;

    // Overlays above the root; adding one takes it off its superview or other window, and adding one
    // again brings it to the front. removeFromSuperview() on an overlay removes it.
    void addOverlay(const std::shared_ptr<View> &view);
    const std::vector<std::shared_ptr<View>> &overlays() const;

    // The view a touch at `point` (window coordinates) goes to: the front-most overlay that takes it,
    // else the root view's tree; nullptr when none.
    View *hitTest(const QPointF &point);
    // Runs the layout pass of every view that asked for one (done before every paint and touch).
    void layoutIfNeeded();

    // Paints the whole tree as it is now (no layout pass), in points.
    void render(QPainter &painter) const;
    // Lays out, then paints into `image`: a null image becomes W × H pixels.
    void render(QImage &image);
    // A W × H PNG of the window; false (logged) when it cannot be written.
    bool screenshot(const QString &pngPath);

    void show();
    void hide();
    bool isShown() const;
    // The host widget while shown (views that embed Qt widgets parent them here), else nullptr.
    QWidget *hostWidget() const;
    // Schedules one repaint of the host widget; nothing when not shown.
    void setNeedsDisplay();

    // Touch input in window coordinates.
    void touchDown(const QPointF &point);
    void touchMove(const QPointF &point);
    void touchUp(const QPointF &point);
    void touchCancel();
    // Offers the wheel to the view under `point` and its ancestors; true when one took it.
    bool scrollWheel(const QPointF &point, const QPointF &delta);

    // Test hooks. tap(): a touch down and up at the centre of `view`, through hit-testing, so a view that
    // is covered, hidden or not interactive does not get it; true when the touch landed on `view` or one
    // of its subviews. touch(): down and up at `point`; returns the view it landed on (kept alive for
    // the caller, since a touch may take its view off the tree), or nullptr. drag(): down at
    // `from`, `steps` moves along the line, up at `to`; on the manual Clock `seconds` pass over the drag.
    bool tap(const View *view);
    std::shared_ptr<View> touch(const QPointF &point);
    void drag(const QPointF &from, const QPointF &to, int steps = 10, double seconds = 0);

private:
    friend class View;
    friend class WindowHost;

    struct TouchSequence;

    // Takes an overlay off the list without telling its views (View::detachFromSuperview).
    void detachOverlay(const View *view);
    void attachRoot(View &view);
    void detachRoot(View &view);
    void paintHost(QPainter &painter);

    static std::vector<std::shared_ptr<GestureRecognizer>> recognizersFor(const View *hit);
    void deliverToRecognizers(const Touch &touch, void (GestureRecognizer::*handler)(const Touch &));
    void deliverToView(const Touch &touch, void (View::*handler)(const Touch &));
    void endSequence();

    QSizeF m_size;
    std::shared_ptr<View> m_rootView;
    std::shared_ptr<ViewController> m_rootController;
    std::vector<std::shared_ptr<View>> m_overlays;
    std::unique_ptr<WindowHost> m_host;
    std::unique_ptr<TouchSequence> m_touch;
    bool m_painting = false;
};

}  // namespace platform
