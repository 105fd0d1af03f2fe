/*
 * Implements the retained view tree. Geometry setters funnel through setFrame or setBounds into
 * frameDidChange, which hands Animator the on-screen frame to animate from, marks layout when the
 * size changed and asks the window to repaint. A superview owns its subviews through shared
 * pointers, while each child keeps a raw back pointer that the parent's destructor clears. Moves
 * between parents go through detachFromSuperview, then didMoveToSuperview and, when the window
 * changed, didMoveToWindow for the whole subtree. render paints presentation values recursively
 * back to front, and hitTest walks front to back with the same per-level offset that
 * convertFromWindow applies.
 */
#include "platform/ui/View.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "platform/foundation/LogCategories.h"
#include "platform/ui/Animator.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Window.h"

namespace platform {
namespace {

// The phone's threshold below which a view no longer takes touches.
constexpr double kMinimumHitAlpha = 0.01;

// The point of `local` (in a subview's superview bounds) in the subview's own bounds coordinates.
QPointF toSubview(const View &subview, const QPointF &inSuperview)
{
    // Subtracting the frame origin makes the point relative to the subview's top-left corner, and
    // adding the bounds origin applies its scroll offset. Example: a subview framed at (10, 20)
    // with bounds origin (0, 100) maps (15, 25) to (5, 105).
    return inSuperview - subview.frame().topLeft() + subview.bounds().topLeft();
}

// Qt blends a translucent fill taller than about a hundred pixel rows on its worker threads, and waking
// them costs more than the whole fill at a screen's sizes (a sheet's dimmed backdrop). Such a fill is
// made in bands of fewer rows, split on whole pixel rows so that no antialiased edge is blended twice.
void fillInBands(QPainter &painter, const QRectF &rect, const QColor &color)
{
    // Band height in device pixel rows, not logical points.
    constexpr double kBandRows = 64;
    const QTransform toDevice = painter.deviceTransform();
    const QRectF device = toDevice.mapRect(rect);
    // The fill is drawn whole when it is opaque, when the device transform rotates or shears
    // (bands would no longer be horizontal rows), or when it is at most 64 device rows tall.
    if (color.alpha() == 255 || toDevice.type() > QTransform::TxScale || device.height() <= kBandRows) {
        painter.fillRect(rect, color);
        return;
    }
    const QTransform toLogical = toDevice.inverted();
    for (double top = device.top(); top < device.bottom();) {
        // Each band ends 64 rows past the floor of its top, so after the first band every cut lies
        // on a whole row. Example: device rows 10.5 to 200 are filled as 10.5–74, 74–138 and
        // 138–200.
        const double bottom = std::min(device.bottom(), std::floor(top) + kBandRows);
        // Each band is mapped back through the inverse transform because fillRect takes logical
        // coordinates.
        painter.fillRect(toLogical.mapRect(QRectF(device.left(), top, device.width(), bottom - top)), color);
        top = bottom;
    }
}

QPainterPath roundedPath(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

}  // namespace

View::View(const QRectF &frame) : m_frame(frame) {}

View::~View()
{
    // Subviews can outlive this view through other shared pointers, so their back pointer is
    // cleared. Recognisers likewise lose their view.
    for (const auto &subview : m_subviews) {
        subview->m_superview = nullptr;
    }
    for (const auto &recognizer : m_recognizers) recognizer->setView(nullptr);
}

// Geometry ---------------------------------------------------------------------------------------

QRectF View::frame() const { return m_frame; }

void View::setFrame(const QRectF &frame)
{
    // An unchanged frame returns early, so no animation, layout or repaint is triggered.
    if (frame == m_frame) return;
    // The presentation frame is read before the change, so an animation already running restarts
    // from what is on screen rather than from the old model frame.
    const QRectF from = presentationFrame();
    const QSizeF oldSize = m_frame.size();
    m_frame = frame;
    frameDidChange(from, oldSize);
}

double View::left() const { return m_frame.x(); }

void View::setLeft(double left) { setOrigin(QPointF(left, m_frame.y())); }

double View::top() const { return m_frame.y(); }

void View::setTop(double top) { setOrigin(QPointF(m_frame.x(), top)); }

double View::right() const { return m_frame.x() + m_frame.width(); }

// Goes through setLeft and then setOrigin, so the width is kept and only the origin moves;
// setBottom does the same vertically.
void View::setRight(double right) { setLeft(right - m_frame.width()); }

double View::bottom() const { return m_frame.y() + m_frame.height(); }

void View::setBottom(double bottom) { setTop(bottom - m_frame.height()); }

double View::width() const { return m_frame.width(); }

void View::setWidth(double width) { setSize(QSizeF(width, m_frame.height())); }

double View::height() const { return m_frame.height(); }

void View::setHeight(double height) { setSize(QSizeF(m_frame.width(), height)); }

QPointF View::origin() const { return m_frame.topLeft(); }

void View::setOrigin(const QPointF &origin) { setFrame(QRectF(origin, m_frame.size())); }

QSizeF View::size() const { return m_frame.size(); }

void View::setSize(const QSizeF &size) { setFrame(QRectF(m_frame.topLeft(), size)); }

QRectF View::bounds() const { return QRectF(m_boundsOrigin, m_frame.size()); }

void View::setBounds(const QRectF &bounds)
{
    // When only the bounds origin changes (scrolling), the frame and layout stay as they are and
    // just a repaint is needed.
    if (bounds == this->bounds()) return;
    m_boundsOrigin = bounds.topLeft();
    if (bounds.size() == m_frame.size()) {
        setNeedsDisplay();
        return;
    }
    // A new bounds size keeps the centre, as on the phone.
    const QRectF from = presentationFrame();
    const QSizeF oldSize = m_frame.size();
    // Example: frame (0, 0, 100, 50) given a bounds size of 60×30 becomes (20, 10, 60, 30), with
    // the centre still at (50, 25).
    QRectF frame(QPointF(), bounds.size());
    frame.moveCenter(m_frame.center());
    m_frame = frame;
    frameDidChange(from, oldSize);
}

void View::frameDidChange(const QRectF &from, const QSizeF &oldSize)
{
    // Layout is marked only on a size change, so a pure move does not re-run layoutSubviews. The
    // superview repaints as well because the view's old and new places lie in its area.
    Animator::frameChanged(*this, from);
    if (oldSize != m_frame.size()) setNeedsLayout();
    if (View *parent = superview()) parent->setNeedsDisplay();
    setNeedsDisplay();
}

QPointF View::center() const { return m_frame.center(); }

void View::setCenter(const QPointF &center)
{
    QRectF frame = m_frame;
    frame.moveCenter(center);
    setFrame(frame);
}

QPointF View::convertToWindow(const QPointF &local) const
{
    QPointF point = local;
    // Each step up undoes that view's scroll offset and adds its frame origin, ending in the
    // coordinates the root's frame is expressed in: the window's.
    for (const View *view = this; view; view = view->superview())
        point = point - view->m_boundsOrigin + view->m_frame.topLeft();
    return point;
}

QPointF View::convertFromWindow(const QPointF &windowPoint) const
{
    QPointF point = windowPoint;
    // This is the inverse of convertToWindow. The steps are pure translations, so applying them in
    // the same upward order with the signs flipped gives the exact inverse.
    for (const View *view = this; view; view = view->superview())
        point = point + view->m_boundsOrigin - view->m_frame.topLeft();
    return point;
}

QPointF View::convertPoint(const QPointF &local, const View *to) const
{
    // Going through window coordinates lets any two views in the same window convert without
    // finding a common ancestor.
    const QPointF inWindow = convertToWindow(local);
    return to ? to->convertFromWindow(inWindow) : inWindow;
}

QRectF View::convertRect(const QRectF &local, const View *to) const
{
    // Only the origin is converted; the size stays the same because every step is a translation.
    return QRectF(convertPoint(local.topLeft(), to), local.size());
}

// Tree -------------------------------------------------------------------------------------------

void View::addSubview(const std::shared_ptr<View> &view) { insertSubview(view, m_subviews.size()); }

void View::insertSubview(const std::shared_ptr<View> &view, std::size_t index)
{
    // Adding a view to itself, or adding an ancestor of this view under it, would make a cycle, so
    // it is refused with a warning.
    if (!view || view.get() == this || isDescendantOf(view.get())) {
        qCWarning(logs::ui) << "View: refused to add a view into itself or its own subtree";
        return;
    }
    // The old window is noted before the move, so didMoveToWindow is sent only when the subtree
    // really changes windows.
    Window *oldWindow = view->window();
    if (view->superview() == this) {
        auto it = std::find(m_subviews.begin(), m_subviews.end(), view);
        // When a view is reordered within the same superview, taking it out first shifts every
        // later index down by one, so the target index is adjusted. Example: moving A at index 0
        // of [A, B, C] to index 3 gives index 2 and [B, C, A].
        if (static_cast<std::size_t>(it - m_subviews.begin()) < index) --index;
    }
    view->detachFromSuperview();
    // An index past the end appends.
    index = std::min(index, m_subviews.size());
    m_subviews.insert(m_subviews.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->m_superview = this;
    view->didMoveToSuperview();
    if (view->window() != oldWindow) view->notifyMovedToWindow();
    setNeedsLayout();
    setNeedsDisplay();
}

void View::removeFromSuperview()
{
    // A view with neither a superview nor a root window is in no tree, so there is nothing to do.
    if (!m_superview && !m_rootWindow) return;
    // The superview may hold the last reference: keep this view alive until it is done here.
    const std::shared_ptr<View> self = weak_from_this().lock();
    // didMoveToWindow is sent only when the view actually left a window. didMoveToSuperview is
    // sent on every removal.
    const bool wasInWindow = window() != nullptr;
    detachFromSuperview();
    didMoveToSuperview();
    if (wasInWindow && !window()) notifyMovedToWindow();
}

void View::detachFromSuperview()
{
    View *parent = m_superview;
    if (!parent) {
        // An overlay of a window stands where the phone has a subview of the window.
        if (m_rootWindow && m_rootWindow->rootView().get() != this) m_rootWindow->detachOverlay(this);
        return;
    }
    // The view is looked up by raw pointer because the parent's list holds shared pointers to it.
    auto it = std::find_if(parent->m_subviews.begin(), parent->m_subviews.end(),
                           [this](const auto &subview) { return subview.get() == this; });
    parent->m_subviews.erase(it);
    m_superview = nullptr;
    // The parent lays out and repaints again because its set of subviews changed.
    parent->setNeedsLayout();
    parent->setNeedsDisplay();
}

// Always removing the last subview keeps each erase at the end of the vector. The loop runs until
// the list is empty, even if a didMoveToSuperview callback changes the siblings.
void View::removeAllSubviews()
{
    while (!m_subviews.empty()) m_subviews.back()->removeFromSuperview();
}

void View::bringSubviewToFront(const View *view)
{
    auto it = std::find_if(m_subviews.begin(), m_subviews.end(),
                           [view](const auto &subview) { return subview.get() == view; });
    if (it == m_subviews.end()) return;
    // rotate moves the view to the end of the list, which is the front of the back-to-front order,
    // and keeps the others' relative order.
    std::rotate(it, it + 1, m_subviews.end());
    setNeedsDisplay();
}

void View::sendSubviewToBack(const View *view)
{
    auto it = std::find_if(m_subviews.begin(), m_subviews.end(),
                           [view](const auto &subview) { return subview.get() == view; });
    if (it == m_subviews.end()) return;
    // rotate moves the view to the start of the list, which is the back, and keeps the others'
    // relative order.
    std::rotate(m_subviews.begin(), it, it + 1);
    setNeedsDisplay();
}

View *View::superview() const { return m_superview; }

const std::vector<std::shared_ptr<View>> &View::subviews() const { return m_subviews; }

bool View::isDescendantOf(const View *ancestor) const
{
    // A view counts as its own descendant, so insertSubview's check also catches the view itself.
    for (const View *view = this; view; view = view->superview())
        if (view == ancestor) return true;
    return false;
}

View *View::viewWithTag(int tag)
{
    // Pre-order search: this view first, then each subview's subtree in back-to-front order.
    // Because tags default to 0, searching for 0 finds the first untagged view.
    if (m_tag == tag) return this;
    for (const auto &subview : m_subviews)
        if (View *found = subview->viewWithTag(tag)) return found;
    return nullptr;
}

Window *View::window() const
{
    // window() reads the pointer from the root alone, so moving a subtree needs no update on each
    // of its views.
    const View *root = this;
    while (root->superview()) root = root->superview();
    return root->m_rootWindow;
}

void View::setWindowForRoot(Window *window)
{
    if (m_rootWindow == window) return;
    m_rootWindow = window;
    notifyMovedToWindow();
}

void View::notifyMovedToWindow()
{
    // Each view is told before its subviews.
    didMoveToWindow();
    // Copy: a view may rearrange its subviews when it learns its window.
    const auto subviews = m_subviews;
    for (const auto &subview : subviews) subview->notifyMovedToWindow();
}

// Look -------------------------------------------------------------------------------------------

QColor View::backgroundColor() const { return m_backgroundColor; }

void View::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    setNeedsDisplay();
}

double View::alpha() const { return m_alpha; }

void View::setAlpha(double alpha)
{
    // Alpha is clamped before the equality test, so setting 1.5 on a view already at 1 does
    // nothing.
    alpha = std::clamp(alpha, 0.0, 1.0);
    if (alpha == m_alpha) return;
    // As in setFrame, Animator is given the alpha on screen as the starting point.
    const double from = presentationAlpha();
    m_alpha = alpha;
    Animator::alphaChanged(*this, from);
    setNeedsDisplay();
}

bool View::isHidden() const { return m_hidden; }

void View::setHidden(bool hidden)
{
    m_hidden = hidden;
    setNeedsDisplay();
}

bool View::clipsToBounds() const { return m_clips; }

void View::setClipsToBounds(bool clips)
{
    m_clips = clips;
    setNeedsDisplay();
}

double View::cornerRadius() const { return m_cornerRadius; }

void View::setCornerRadius(double radius)
{
    // Negative values are clamped to zero, so the drawing code only has to test for > 0.
    m_cornerRadius = std::max(0.0, radius);
    setNeedsDisplay();
}

double View::borderWidth() const { return m_borderWidth; }

void View::setBorderWidth(double width)
{
    // A negative width becomes zero, which turns the border off.
    m_borderWidth = std::max(0.0, width);
    setNeedsDisplay();
}

QColor View::borderColor() const { return m_borderColor; }

void View::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    setNeedsDisplay();
}

// Identity and input -----------------------------------------------------------------------------

int View::tag() const { return m_tag; }

void View::setTag(int tag) { m_tag = tag; }

bool View::isUserInteractionEnabled() const { return m_userInteraction; }

void View::setUserInteractionEnabled(bool enabled) { m_userInteraction = enabled; }

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer> &recognizer)
{
    // Adding a recogniser to the view it is already on is a no-op, so the list never holds one
    // twice.
    if (!recognizer || recognizer->view() == this) return;
    if (View *previous = recognizer->view()) previous->removeGestureRecognizer(recognizer.get());
    m_recognizers.push_back(recognizer);
    recognizer->setView(this);
}

void View::removeGestureRecognizer(const GestureRecognizer *recognizer)
{
    auto it = std::find_if(m_recognizers.begin(), m_recognizers.end(),
                           [recognizer](const auto &own) { return own.get() == recognizer; });
    // A recogniser that is not on this view is ignored.
    if (it == m_recognizers.end()) return;
    (*it)->setView(nullptr);
    m_recognizers.erase(it);
}

const std::vector<std::shared_ptr<GestureRecognizer>> &View::gestureRecognizers() const
{
    return m_recognizers;
}

// By default a view lets its ancestors' tap recognisers see its touches.
bool View::keepsTapsFromAncestors() const { return false; }

// Layout -----------------------------------------------------------------------------------------

void View::setNeedsLayout() { m_needsLayout = true; }

void View::layoutIfNeeded()
{
    if (m_needsLayout) {
        // The flag is cleared before layoutSubviews runs, so if layoutSubviews marks the view
        // again it is laid out on the next pass instead of looping here.
        m_needsLayout = false;
        layoutSubviews();
    }
    // Copy: layoutSubviews of a subview may add or remove its siblings' views.
    const auto subviews = m_subviews;
    for (const auto &subview : subviews) subview->layoutIfNeeded();
}

// By default a view fits its current size, so sizeToFit leaves a plain view unchanged.
QSizeF View::sizeThatFits(const QSizeF &) const { return m_frame.size(); }

// sizeThatFits is given the current size as the proposal, and the origin is kept.
void View::sizeToFit() { setFrame(QRectF(m_frame.topLeft(), sizeThatFits(m_frame.size()))); }

// Drawing ----------------------------------------------------------------------------------------

QRectF View::presentationFrame() const
{
    // A track that is over no longer drives the view, and the model frame is shown.
    return m_frameTrack && !m_frameTrack->over ? m_frameTrack->frame() : m_frame;
}

double View::presentationAlpha() const
{
    return m_alphaTrack && !m_alphaTrack->over ? m_alphaTrack->alpha() : m_alpha;
}

void View::render(QPainter &painter) const
{
    const double alpha = presentationAlpha();
    // A hidden view, or one fully transparent on screen, skips its whole subtree, subviews
    // included.
    if (m_hidden || alpha <= 0) return;
    const QRectF frame = presentationFrame();
    // Background and border are drawn in the view's own frame space, so rect starts at the origin,
    // unaffected by the bounds origin.
    const QRectF rect(QPointF(), frame.size());

    painter.save();
    painter.translate(frame.topLeft());
    // Alpha multiplies down the tree: every drawing operation of the subtree carries the product.
    painter.setOpacity(painter.opacity() * alpha);
    fillBackground(painter, rect);

    // Only a clip needs the painter's state kept aside (it costs a copy of all of it); a translation
    // is simply undone.
    if (m_clips) {
        painter.save();
        if (m_cornerRadius > 0)
            painter.setClipPath(roundedPath(rect, m_cornerRadius), Qt::IntersectClip);
        else
            painter.setClipRect(rect, Qt::IntersectClip);
    }
    // The transform after the frame translation is saved, so without a clip it can be restored
    // directly. The bounds origin then scrolls the content and subviews, but not the background or
    // border.
    const QTransform framed = painter.worldTransform();
    painter.translate(-m_boundsOrigin);
    draw(painter);
    // Subviews are painted in list order, so later ones cover earlier ones.
    for (const auto &subview : m_subviews) subview->render(painter);
    if (m_clips)
        painter.restore();
    else
        painter.setWorldTransform(framed);

    // The border is stroked after the clip is lifted, so it lies over the content and subviews.
    strokeBorder(painter, rect);
    painter.restore();
}

void View::fillBackground(QPainter &painter, const QRectF &rect) const
{
    // The fill is skipped when the colour is fully transparent or when an opaque subview hides the
    // whole area.
    if (m_backgroundColor.alpha() == 0 || isCoveredBySubview()) return;
    // A rounded background is filled as a single path and is never banded.
    if (m_cornerRadius > 0)
        painter.fillPath(roundedPath(rect, m_cornerRadius), m_backgroundColor);
    else
        fillInBands(painter, rect, m_backgroundColor);
}

bool View::isCovering(const QRectF &area) const
{
    // Every condition must hold for the subview to paint opaque pixels over the whole area: shown,
    // opaque colour, square corners and full on-screen alpha. The presentation frame is used, so a
    // subview that is sliding away stops counting as a cover.
    return !m_hidden && m_backgroundColor.alpha() == 255 && m_cornerRadius <= 0 && presentationAlpha() >= 1 &&
           presentationFrame().contains(area);
}

bool View::isCoveredBySubview() const
{
    // bounds() is in this view's bounds coordinates, the space the subviews' frames use, so the
    // two compare directly.
    const QRectF area = bounds();
    return std::any_of(m_subviews.begin(), m_subviews.end(),
                       [&](const std::shared_ptr<View> &subview) { return subview->isCovering(area); });
}

// The border lies over content and subviews, inside the edge.
void View::strokeBorder(QPainter &painter, const QRectF &rect) const
{
    // Nothing is drawn for a zero width or a fully transparent colour.
    if (!(m_borderWidth > 0 && m_borderColor.alpha() > 0)) return;
    const double half = m_borderWidth / 2;
    QPen pen(m_borderColor, m_borderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the rect is inset by half the width to keep the whole
    // stroke inside the edge. Example: a 2-point border on a 100×40 view strokes (1, 1, 98, 38).
    const QRectF edge = rect.adjusted(half, half, -half, -half);
    if (m_cornerRadius > 0) {
        // The inner radius shrinks by half the width so the stroke follows the outer curve, and it
        // never goes below zero.
        const double radius = std::max(0.0, m_cornerRadius - half);
        painter.drawRoundedRect(edge, radius, radius);
    } else {
        painter.drawRect(edge);
    }
}

void View::draw(QPainter &) const {}

void View::setNeedsDisplay() const
{
    // A view in no window has no one to ask, so the request is dropped.
    if (Window *window = this->window()) window->setNeedsDisplay();
}

// Touches ----------------------------------------------------------------------------------------

View *View::hitTest(const QPointF &point)
{
    // Hit-testing uses the model alpha, not the presentation alpha, so a view that is fading in
    // already takes touches. The pointInside test comes first, so parts of subviews outside this
    // view's bounds are never hit.
    if (m_hidden || !m_userInteraction || m_alpha < kMinimumHitAlpha || !pointInside(point)) return nullptr;
    // Front-most first: the list is walked in reverse.
    for (auto it = m_subviews.rbegin(); it != m_subviews.rend(); ++it) {
        const auto subview = *it;  // the hit test of a subview may not remove it under our feet
        if (View *hit = subview->hitTest(toSubview(*subview, point))) return hit;
    }
    return this;
}

bool View::pointInside(const QPointF &point) const
{
    const QRectF rect = bounds();
    // The rectangle is half-open on the right and bottom. Example: in a view 100 wide starting at
    // 0, x = 100 is outside, so a shared edge belongs to one neighbour.
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}

void View::touchBegan(const Touch &touch)
{
    // Unhandled touches climb the superview chain and stop at the root without effect.
    if (View *next = superview()) next->touchBegan(touch);
}

void View::touchMoved(const Touch &touch)
{
    if (View *next = superview()) next->touchMoved(touch);
}

void View::touchEnded(const Touch &touch)
{
    if (View *next = superview()) next->touchEnded(touch);
}

void View::touchCancelled(const Touch &touch)
{
    if (View *next = superview()) next->touchCancelled(touch);
}

// By default a view declines, so the window offers the wheel to the next ancestor.
bool View::scrollWheel(const QPointF &) { return false; }

}  // namespace platform
