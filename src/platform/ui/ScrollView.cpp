/*
 * Turns drags, wheel steps and code into changes of the bounds origin, which is the content
 * offset. Every change goes through applyOffset, which moves the bounds and then notifies, in
 * order, the subclass hook, the refresh header and footer, and the delegate. A drag follows the
 * finger and rubber-bands past the ends. On release, restingTarget picks where the content stops,
 * and startMotion eases it there in Clock-scheduled frames. m_motion holds the one running motion,
 * and stopMotion cancels its Clock task; each new drag, wheel step or offset stops it first.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"

namespace platform {

namespace {

// The phone's normal deceleration: the content keeps 0.998 of its speed per millisecond, that is
// speed(t) = v * e^(-k t) with k = -1000 ln 0.998, and a fling of speed v travels v / k in all.
const double kDecayRate = -1000.0 * std::log(0.998);
// Speed (points per second) at which a deceleration counts as over.
constexpr double kRestingVelocity = 5.0;
// A drag past the content's end moves it half as far as the finger.
constexpr double kRubberBand = 0.5;

double length(const QPointF &p) { return std::hypot(p.x(), p.y()); }

double clampAxis(double value, double low, double high)
{
    // std::clamp needs low <= high, so a range whose top lies below its bottom collapses onto low:
    // clampAxis(50, 0, -300) gives 0.
    return std::clamp(value, low, std::max(low, high));
}

double rubberBand(double raw, double low, double high)
{
    // Past either end the content moves half as far as the finger: with low 0 and raw -40 the
    // result is -20. Inside the range raw passes through.
    if (raw < low) return low - (low - raw) * kRubberBand;
    if (raw > high) return high + (raw - high) * kRubberBand;
    return raw;
}

}  // namespace

ScrollView::ScrollView(const QRectF &frame) : View(frame)
{
    setClipsToBounds(true);
    installPanRecognizer();
}

ScrollView::~ScrollView()
{
    // Cancels the pending Clock task first, since its callback captures this.
    stopMotion();
    // A screen may keep its header or footer after this view is gone.
    for (RefreshControl *control :
         {static_cast<RefreshControl *>(m_header.get()), static_cast<RefreshControl *>(m_footer.get())})
        if (control) control->m_scrollView = nullptr;
}

QSizeF ScrollView::contentSize() const { return m_contentSize; }

void ScrollView::setContentSize(const QSizeF &size)
{
    if (size == m_contentSize) return;
    m_contentSize = size;
    notifyRefreshControls(&RefreshControl::scrollViewGeometryDidChange);
}

QPointF ScrollView::contentOffset() const { return bounds().topLeft(); }

void ScrollView::setContentOffset(const QPointF &offset, bool animated)
{
    if (!std::isfinite(offset.x()) || !std::isfinite(offset.y())) return;
    stopMotion();
    // An animated call to the current offset goes to applyOffset, which ignores an equal offset,
    // so no end-of-animation event is sent.
    if (animated && offset != contentOffset())
        startMotion(offset, kAnimationDuration, Curve::EaseInOut, false);
    else
        applyOffset(offset);
}

EdgeInsets ScrollView::contentInset() const { return m_contentInset; }

void ScrollView::setContentInset(const EdgeInsets &inset)
{
    if (inset == m_contentInset) return;
    m_contentInset = inset;
    notifyRefreshControls(&RefreshControl::scrollViewGeometryDidChange);
}

EdgeInsets ScrollView::adjustedContentInset() const
{
    return EdgeInsets{m_contentInset.top + m_refreshInset.top, m_contentInset.left + m_refreshInset.left,
                      m_contentInset.bottom + m_refreshInset.bottom,
                      m_contentInset.right + m_refreshInset.right};
}

QPointF ScrollView::minimumContentOffset() const
{
    const EdgeInsets inset = adjustedContentInset();
    return QPointF(-inset.left, -inset.top);
}

QPointF ScrollView::maximumContentOffset() const
{
    const EdgeInsets inset = adjustedContentInset();
    const QPointF low = minimumContentOffset();
    // This is the last offset that still shows the content's end plus its bottom or right inset,
    // and it is never below the minimum. For example, content 1000 high in a view 600 high with no
    // insets gives 400; content 300 high gives max(0, -300) = 0.
    return QPointF(std::max(low.x(), m_contentSize.width() + inset.right - bounds().width()),
                   std::max(low.y(), m_contentSize.height() + inset.bottom - bounds().height()));
}

void ScrollView::scrollRectToVisible(const QRectF &rect, bool animated)
{
    const QRectF visible = bounds();
    QPointF target = visible.topLeft();
    // Per axis, a rect already inside keeps the current offset. A rect past the near edge aligns
    // its near edge, and a rect past the far edge aligns its far edge.
    if (rect.left() < visible.left())
        target.setX(rect.left());
    else if (rect.right() > visible.right())
        target.setX(rect.right() - visible.width());
    if (rect.top() < visible.top())
        target.setY(rect.top());
    else if (rect.bottom() > visible.bottom())
        target.setY(rect.bottom() - visible.height());
    setContentOffset(clampedOffset(target), animated);
}

bool ScrollView::isPagingEnabled() const { return m_paging; }
void ScrollView::setPagingEnabled(bool enabled) { m_paging = enabled; }
bool ScrollView::bounces() const { return m_bounces; }
void ScrollView::setBounces(bool bounces) { m_bounces = bounces; }
bool ScrollView::alwaysBounceVertical() const { return m_alwaysBounceVertical; }
void ScrollView::setAlwaysBounceVertical(bool always) { m_alwaysBounceVertical = always; }
bool ScrollView::isScrollEnabled() const { return m_scrollEnabled; }
void ScrollView::setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
bool ScrollView::showsVerticalScrollIndicator() const { return m_showsVertical; }
void ScrollView::setShowsVerticalScrollIndicator(bool shows) { m_showsVertical = shows; }
bool ScrollView::showsHorizontalScrollIndicator() const { return m_showsHorizontal; }
void ScrollView::setShowsHorizontalScrollIndicator(bool shows) { m_showsHorizontal = shows; }
bool ScrollView::isDragging() const { return m_dragging; }
bool ScrollView::isDecelerating() const { return m_motion && m_motion->decelerating; }

bool ScrollView::isWheeling() const { return m_wheeling; }

void ScrollView::setDelegate(std::weak_ptr<ScrollViewDelegate> delegate) { m_delegate = std::move(delegate); }

std::shared_ptr<ScrollViewDelegate> ScrollView::delegate() const { return m_delegate.lock(); }

void ScrollView::setRefreshHeader(const std::shared_ptr<RefreshHeader> &header)
{
    // Setting the current header again does nothing. Otherwise the new header is first taken from
    // its other scroll view, then the old header detaches and the new one attaches here.
    if (header == m_header) return;
    // A header belongs to one scroll view at a time.
    if (header && header->scrollView()) header->scrollView()->setRefreshHeader(nullptr);
    if (m_header) m_header->detach();
    m_header = header;
    if (m_header) m_header->attach(*this);
}

std::shared_ptr<RefreshHeader> ScrollView::refreshHeader() const { return m_header; }

void ScrollView::setRefreshFooter(const std::shared_ptr<RefreshFooter> &footer)
{
    if (footer == m_footer) return;
    if (footer && footer->scrollView()) footer->scrollView()->setRefreshFooter(nullptr);
    if (m_footer) m_footer->detach();
    m_footer = footer;
    if (m_footer) m_footer->attach(*this);
}

std::shared_ptr<RefreshFooter> ScrollView::refreshFooter() const { return m_footer; }

void ScrollView::dragBegan(const QPointF &)
{
    if (!m_scrollEnabled) return;
    auto alive = retainSelf();
    // A touch stops a running deceleration or animation where it is, so the drag starts from the
    // offset the content has reached.
    stopMotion();
    m_dragging = true;
    m_dragStartOffset = contentOffset();
    if (auto d = delegate()) d->scrollViewWillBeginDragging(*this);
}

void ScrollView::dragMoved(const QPointF &translation)
{
    if (!m_dragging) return;
    // The content moves opposite to the finger: a finger 30 pt down from a start offset of 100
    // gives a raw y of 70.
    const QPointF raw = m_dragStartOffset - translation;
    applyOffset(m_bounces ? rubberBandedOffset(raw) : clampedOffset(raw));
}

void ScrollView::dragEnded(const QPointF &velocity)
{
    if (!m_dragging) return;
    auto alive = retainSelf();
    m_dragging = false;
    // A header or footer pulled far enough starts refreshing now and holds room open, which moves
    // where the content comes to rest.
    notifyRefreshControls(&RefreshControl::scrollViewDidEndDragging);

    // The finger's velocity is negated into the content's, and an axis that cannot scroll gets
    // zero, so it adds nothing to the fling speed.
    const QPointF contentVelocity(scrollsHorizontally() ? -velocity.x() : 0.0,
                                  scrollsVertically() ? -velocity.y() : 0.0);
    Curve curve = Curve::EaseOut;
    double duration = kAnimationDuration;
    const QPointF natural = restingTarget(contentVelocity, curve, duration);
    QPointF target = natural;
    if (auto d = delegate()) d->scrollViewWillEndDragging(*this, contentVelocity, target);
    // A target moved by the delegate drops any decay curve, whose duration fits only the natural
    // distance, in favour of the plain ease-out.
    if (target != natural) {
        curve = Curve::EaseOut;
        duration = kAnimationDuration;
    }
    // A slow release inside the range leaves the target at the current offset. The drag then ends
    // with didEndDragging(false) and no deceleration events.
    const bool decelerate = target != contentOffset();
    if (auto d = delegate()) d->scrollViewDidEndDragging(*this, decelerate);
    if (!decelerate) return;
    if (auto d = delegate()) d->scrollViewWillBeginDecelerating(*this);
    startMotion(target, duration, curve, true);
}

void ScrollView::finishDeceleration()
{
    if (m_motion) endMotion();
}

bool ScrollView::scrollWheel(const QPointF &delta)
{
    if (!m_scrollEnabled) return false;
    const QPointF step(scrollsHorizontally() ? delta.x() : 0.0, scrollsVertically() ? delta.y() : 0.0);
    if (step.isNull()) return false;
    stopMotion();
    const auto alive = retainSelf();
    // isWheeling is true only during this applyOffset, so the scroll callbacks can tell wheel
    // movement apart. The wheel never rubber-bands, because its offset is clamped.
    m_wheeling = true;
    applyOffset(clampedOffset(contentOffset() + step));
    m_wheeling = false;
    return true;
}

void ScrollView::layoutSubviews() { notifyRefreshControls(&RefreshControl::scrollViewGeometryDidChange); }

std::shared_ptr<View> ScrollView::retainSelf() { return weak_from_this().lock(); }

void ScrollView::applyOffset(const QPointF &offset)
{
    if (offset == contentOffset()) return;
    auto alive = retainSelf();
    setBounds(QRectF(offset, bounds().size()));
    // The hook, the refresh controls and the delegate each run with this view kept alive, and any
    // of them may change the offset again.
    contentOffsetDidChange();
    notifyRefreshControls(&RefreshControl::scrollViewDidScroll);
    if (auto d = delegate()) d->scrollViewDidScroll(*this);
}

void ScrollView::notifyRefreshControls(void (RefreshControl::*event)())
{
    // Copies: a control's action may replace the controls of this view.
    const std::shared_ptr<RefreshControl> controls[] = {m_header, m_footer};
    for (const auto &control : controls)
        if (control) (control.get()->*event)();
}

QPointF ScrollView::clampedOffset(const QPointF &offset) const
{
    const QPointF low = minimumContentOffset();
    const QPointF high = maximumContentOffset();
    return QPointF(clampAxis(offset.x(), low.x(), high.x()), clampAxis(offset.y(), low.y(), high.y()));
}

QPointF ScrollView::rubberBandedOffset(const QPointF &raw) const
{
    const QPointF low = minimumContentOffset();
    const QPointF high = maximumContentOffset();
    const QPointF now = contentOffset();
    return QPointF(scrollsHorizontally() ? rubberBand(raw.x(), low.x(), high.x()) : now.x(),
                   scrollsVertically() ? rubberBand(raw.y(), low.y(), high.y()) : now.y());
}

bool ScrollView::scrollsHorizontally() const
{
    const EdgeInsets inset = adjustedContentInset();
    return m_contentSize.width() + inset.left + inset.right > bounds().width();
}

bool ScrollView::scrollsVertically() const
{
    const EdgeInsets inset = adjustedContentInset();
    return m_alwaysBounceVertical || m_contentSize.height() + inset.top + inset.bottom > bounds().height();
}

QPointF ScrollView::restingTarget(const QPointF &contentVelocity, Curve &curve, double &duration) const
{
    const QPointF now = contentOffset();
    const QPointF inRange = clampedOffset(now);
    curve = Curve::EaseOut;
    duration = kAnimationDuration;
    // A resting offset outside the range means the drag ended in a bounce, so the content returns
    // to the nearest point in range whatever the velocity.
    if (inRange != now) return inRange;  // back from a bounce
    if (m_paging) return pageTarget(contentVelocity);
    const double speed = length(contentVelocity);
    if (speed < kMinimumFlingVelocity) return now;

    // A free fling travels velocity / kDecayRate, with kDecayRate about 2.002: 1000 pt/s goes
    // about 500 pt. The target is that point clamped to the range.
    const QPointF target = clampedOffset(now + contentVelocity / kDecayRate);
    // Follow the free deceleration until it stops, or until it reaches the end of the content.
    const double fullTravel = speed / kDecayRate;
    const double fraction = length(target - now) / fullTravel;
    curve = Curve::Decay;
    // A fling that is not clamped runs until its speed falls to kRestingVelocity: ln(1000 / 5) /
    // 2.002 ≈ 2.65 s for 1000 pt/s. A fling clamped after half its travel (fraction 0.5) takes
    // -ln(0.5) / 2.002 ≈ 0.35 s, the time the free decay needs to cover that distance.
    duration = fraction > 0.999 ? std::log(speed / kRestingVelocity) / kDecayRate
                                : -std::log(1.0 - fraction) / kDecayRate;
    return target;
}

QPointF ScrollView::pageTarget(const QPointF &contentVelocity) const
{
    const QSizeF page = bounds().size();
    const QPointF high = maximumContentOffset();
    // Per axis the nearest page wins, unless the velocity passes kMinimumFlingVelocity, which
    // picks the next page in its direction. With a 375 pt page at offset 400, a slow release rests
    // at 375 and a 100 pt/s fling toward larger offsets at 750, each kept between 0 and the
    // maximum offset.
    auto axis = [](double offset, double pageLength, double velocity, double maxOffset) {
        if (pageLength <= 0) return offset;
        const double position = offset / pageLength;
        double index = std::round(position);
        if (velocity > kMinimumFlingVelocity) index = std::ceil(position);
        if (velocity < -kMinimumFlingVelocity) index = std::floor(position);
        return std::clamp(index * pageLength, 0.0, std::max(0.0, maxOffset));
    };
    const QPointF now = contentOffset();
    return QPointF(axis(now.x(), page.width(), contentVelocity.x(), high.x()),
                   axis(now.y(), page.height(), contentVelocity.y(), high.y()));
}

void ScrollView::startMotion(const QPointF &to, double duration, Curve curve, bool decelerating)
{
    stopMotion();
    Motion motion;
    motion.from = contentOffset();
    motion.to = to;
    motion.start = Clock::shared().now();
    // At least one frame, so a zero duration still ends through stepMotion on the first tick
    // instead of dividing by zero.
    motion.duration = std::max(duration, kFrameInterval);
    motion.curve = curve;
    motion.decelerating = decelerating;
    m_motion = motion;
    // The destructor cancels the task, so the raw pointer never outlives the view.
    m_motion->task = Clock::shared().schedule(kFrameInterval, [this] { stepMotion(); });
}

void ScrollView::stepMotion()
{
    if (!m_motion) return;
    const Motion &m = *m_motion;
    const double elapsed = Clock::shared().now() - m.start;
    // The tolerance lets the tick that falls due at the end finish the motion rather than run one
    // more frame.
    if (elapsed >= m.duration - 1e-9) {
        endMotion();
        return;
    }
    const double t = elapsed / m.duration;
    double progress = t;
    switch (m.curve) {
        case Curve::EaseInOut:
            progress = t * t * (3.0 - 2.0 * t);
            break;
        case Curve::EaseOut:
            progress = 1.0 - std::pow(1.0 - t, 3.0);
            break;
        case Curve::Decay:
            // The free decay's distance curve 1 - e^(-k t), divided by its value at the duration
            // so that progress reaches exactly 1 there.
            progress = (1.0 - std::exp(-kDecayRate * elapsed)) / (1.0 - std::exp(-kDecayRate * m.duration));
            break;
    }
    const QPointF offset = m.from + (m.to - m.from) * progress;
    // The next frame is scheduled before applyOffset, because its callbacks may stop this motion
    // or start another. stopMotion then cancels this very task, and nothing here reads m_motion
    // afterwards.
    m_motion->task = Clock::shared().schedule(kFrameInterval, [this] { stepMotion(); });
    applyOffset(offset);
}

void ScrollView::endMotion()
{
    auto alive = retainSelf();
    // Copied because stopMotion resets m_motion. The copy supplies the exact end offset and which
    // end event the delegate gets.
    const Motion motion = *m_motion;
    stopMotion();
    applyOffset(motion.to);
    if (auto d = delegate()) {
        if (motion.decelerating)
            d->scrollViewDidEndDecelerating(*this);
        else
            d->scrollViewDidEndScrollingAnimation(*this);
    }
}

void ScrollView::stopMotion()
{
    if (!m_motion) return;
    Clock::shared().cancel(m_motion->task);
    m_motion.reset();
}

void ScrollView::setRefreshInset(const EdgeInsets &inset) { m_refreshInset = inset; }

bool ScrollView::shouldBeginDrag(const QPointF &, const QPointF &translation)
{
    if (!m_scrollEnabled) return false;
    // The dominant axis of the movement so far decides whether this view takes the drag; an equal
    // move counts as vertical.
    return std::abs(translation.x()) > std::abs(translation.y()) ? scrollsHorizontally()
                                                                 : scrollsVertically();
}

void ScrollView::shiftContentOffset(const QPointF &delta)
{
    // Moves the bounds directly, bypassing applyOffset, so no hook, control or delegate hears of
    // the shift. The drag start and the motion's ends move by the same delta, so the next frame
    // does not jump back.
    setBounds(bounds().translated(delta));
    m_dragStartOffset += delta;
    if (m_motion) {
        m_motion->from += delta;
        m_motion->to += delta;
    }
}

void ScrollView::installPanRecognizer()
{
    // The recogniser is owned by this view, so its actions never outlive it.
    m_pan = PanGestureRecognizer::make();
    m_pan->setShouldBegin([this](GestureRecognizer &recognizer) {
        auto &pan = static_cast<PanGestureRecognizer &>(recognizer);
        return shouldBeginDrag(pan.locationInView(this) - pan.translation(), pan.translation());
    });
    m_pan->addAction([this](GestureRecognizer &recognizer) {
        auto &pan = static_cast<PanGestureRecognizer &>(recognizer);
        switch (pan.state()) {
            case GestureRecognizer::State::Began:
                // Began also applies the translation gathered before recognition, so the content
                // catches up with the finger at once.
                dragBegan(pan.locationInView(this) - pan.translation());
                dragMoved(pan.translation());
                break;
            case GestureRecognizer::State::Changed:
                dragMoved(pan.translation());
                break;
            case GestureRecognizer::State::Ended:
                dragEnded(pan.velocity());
                break;
            case GestureRecognizer::State::Cancelled:
                // A cancelled pan ends like a release with no velocity: the content stays where it
                // is or bounces back into range, without a fling.
                dragEnded(QPointF());
                break;
            default:
                break;
        }
    });
    addGestureRecognizer(m_pan);
}

}  // namespace platform
