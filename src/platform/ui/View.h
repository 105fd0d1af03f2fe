#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/SharedFromThis.h"

class QPainter;

namespace platform {

class Window;
class GestureRecognizer;
struct AnimationTrack;

// One finger on the screen, in window coordinates (points).
struct Touch {
    QPointF windowLocation;
    double timestamp = 0;  // Clock::now()
};

// A rectangle of the retained view tree: frame in the superview's coordinates, bounds whose origin is
// the scroll offset of its content, look (background, alpha, corner radius, border, clipping) and
// subviews in back-to-front order. Views are shared objects (std::shared_ptr, made with View::make or
// makeView<T>); a superview owns its subviews, a subview knows its superview weakly.
//
// Hit-testing follows the phone: a hidden view, a view with user interaction off, or one whose alpha
// is below 0.01 lets touches through to what is behind it; otherwise the front-most subview that
// contains the point wins, else the view itself.
class View : public SharedFromThis<View> {
public:
    explicit View(const QRectF &frame = QRectF());
    virtual ~View();

    static std::shared_ptr<View> make(const QRectF &frame = QRectF())
    {
        return std::make_shared<View>(frame);
    }

    // Geometry (points, fractional).
    QRectF frame() const;
    virtual void setFrame(const QRectF &frame);
    QRectF bounds() const;
    virtual void setBounds(const QRectF &bounds);
    QPointF center() const;
    void setCenter(const QPointF &center);
    QPointF convertToWindow(const QPointF &local) const;
    QPointF convertFromWindow(const QPointF &windowPoint) const;
    QPointF convertPoint(const QPointF &local, const View *to) const;  // to == nullptr: the window
    QRectF convertRect(const QRectF &local, const View *to) const;
    // The frame by its edges and parts, as layout code reads and writes it. Each setter replaces only its
    // part of the frame (through setFrame) and keeps the rest: setRight and setBottom move the view so
    // that its right or bottom edge lies there, keeping its size.
    double left() const;
    void setLeft(double left);
    double top() const;
    void setTop(double top);
    double right() const;
    void setRight(double right);
    double bottom() const;
    void setBottom(double bottom);
    double width() const;
    void setWidth(double width);
    double height() const;
    void setHeight(double height);
    QPointF origin() const;
    void setOrigin(const QPointF &origin);
    QSizeF size() const;
    void setSize(const QSizeF &size);

    // Tree.
    void addSubview(const std::shared_ptr<View> &view);
    void insertSubview(const std::shared_ptr<View> &view, std::size_t index);
    void removeFromSuperview();
    void removeAllSubviews();
    void bringSubviewToFront(const View *view);
    void sendSubviewToBack(const View *view);
    View *superview() const;
    const std::vector<std::shared_ptr<View>> &subviews() const;
    bool isDescendantOf(const View *ancestor) const;
    // Depth-first search of this view and its descendants; nullptr when none carries the tag.
    View *viewWithTag(int tag);
    // The window this view is shown in (via its root), or nullptr.
    virtual Window *window() const;

    // Look.
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);
    double alpha() const;
    void setAlpha(double alpha);
    bool isHidden() const;
    void setHidden(bool hidden);
    bool clipsToBounds() const;
    void setClipsToBounds(bool clips);
    double cornerRadius() const;
    void setCornerRadius(double radius);  // also clips content to the rounded shape when clipsToBounds
    double borderWidth() const;
    void setBorderWidth(double width);
    QColor borderColor() const;
    void setBorderColor(const QColor &color);

    // Identity and input.
    int tag() const;
    void setTag(int tag);
    bool isUserInteractionEnabled() const;
    void setUserInteractionEnabled(bool enabled);
    // A recogniser belongs to one view at a time: adding it here takes it off its previous view.
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer> &recognizer);
    void removeGestureRecognizer(const GestureRecognizer *recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>> &gestureRecognizers() const;
    // A control's own tap wins over a tap recogniser of a view around it, as on the phone: a view that
    // answers true here (an enabled button, a text input) keeps the tap recognisers of its ancestors out
    // of the touches it is hit by. Other recognisers (a scroll view's pan) still see them.
    virtual bool keepsTapsFromAncestors() const;

    // Layout: setNeedsLayout marks the view; layoutIfNeeded runs layoutSubviews on marked views of the
    // subtree (the window does it before every paint). A frame size change marks the view.
    void setNeedsLayout();
    void layoutIfNeeded();
    virtual void layoutSubviews() {}
    virtual QSizeF sizeThatFits(const QSizeF &size) const;
    void sizeToFit();

    // Drawing: render() paints this view (background, draw(), border) and then its subviews, honouring
    // alpha, hidden, clipping and corner radius. Subclasses draw their own content in draw(), in their
    // bounds' coordinates.
    void render(QPainter &painter) const;
    virtual void draw(QPainter &painter) const;
    // What is on screen while an animation (see Animator) runs: frame() and alpha() already hold the
    // end values, as on the phone, and hit-testing and layout use them; drawing uses these.
    QRectF presentationFrame() const;
    double presentationAlpha() const;
    // Asks the window that shows the view to repaint soon (no-op when not shown).
    void setNeedsDisplay() const;

    // Touch handling. The window delivers a touch sequence to the view hitTest() found; the default
    // handlers pass it to the superview, as the phone's responder chain does. Gesture recognisers on the
    // hit view and its ancestors see the touches too (see GestureRecognizer).
    virtual View *hitTest(const QPointF &point);  // point in this view's bounds coordinates
    virtual bool pointInside(const QPointF &point) const;
    virtual void touchBegan(const Touch &touch);
    virtual void touchMoved(const Touch &touch);
    virtual void touchEnded(const Touch &touch);
    virtual void touchCancelled(const Touch &touch);
    // The mouse wheel (or a touch pad's scroll) over this view: `delta` is how far, in points, the user
    // asks the content to move on, positive y towards the content's end (the bottom); one notch of a
    // mouse wheel is kPointsPerWheelNotch. The window offers it to the hit view and then its ancestors
    // until one answers true; the default answers false.
    static constexpr double kPointsPerWheelNotch = 40;
    virtual bool scrollWheel(const QPointF &delta);

protected:
    // Called after the view was added to or removed from a superview / window.
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}
    // Root views of a window learn their window from it.
    void setWindowForRoot(Window *window);

private:
    void notifyMovedToWindow();
    // Takes the view off its superview (or window overlay list) without telling anyone.
    void detachFromSuperview();
    void frameDidChange(const QRectF &from, const QSizeF &oldSize);
    void fillBackground(QPainter &painter, const QRectF &rect) const;
    // Whether this view paints all of `area` (in its superview's bounds coordinates) opaquely with its
    // own background.
    bool isCovering(const QRectF &area) const;
    // Whether a subview's background hides all of this view's bounds, so that filling them is wasted.
    bool isCoveredBySubview() const;
    void strokeBorder(QPainter &painter, const QRectF &rect) const;

    QRectF m_frame;
    QPointF m_boundsOrigin;
    QColor m_backgroundColor = Qt::transparent;
    double m_alpha = 1.0;
    bool m_hidden = false;
    bool m_clips = false;
    double m_cornerRadius = 0;
    double m_borderWidth = 0;
    QColor m_borderColor = Qt::black;
    int m_tag = 0;
    bool m_userInteraction = true;
    bool m_needsLayout = true;
    // Cleared by the superview when it goes, so it never dangles.
    View *m_superview = nullptr;
    Window *m_rootWindow = nullptr;
    std::vector<std::shared_ptr<View>> m_subviews;
    std::vector<std::shared_ptr<GestureRecognizer>> m_recognizers;
    // Running animations of the frame and alpha (Animator), or null.
    std::shared_ptr<AnimationTrack> m_frameTrack;
    std::shared_ptr<AnimationTrack> m_alphaTrack;

    friend class Window;
    friend class Animator;
};

template <class T, class... Args>
std::shared_ptr<T> makeView(Args &&...args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// The main screen in points: width W and height H from the device profile. The app sets it at start
// from the settings; tests set 320×480, 320×568, 414×736 where layout branches on it.
namespace screen {
double width();
double height();
void setSize(double width, double height);
}  // namespace screen

}  // namespace platform
