#pragma once

#include <memory>
#include <optional>

#include "platform/foundation/Clock.h"
#include "platform/ui/EdgeInsets.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/View.h"

namespace platform {

class PanGestureRecognizer;
class RefreshControl;
class RefreshFooter;
class RefreshHeader;

// A view whose bounds origin is the offset of a larger content: content size, offset (set at once or
// animated), inset, paging, bounce and an on/off switch, with the phone's drag and deceleration
// events. Drags come from a pan recogniser on the view (a touch that moves about 10 pt takes the
// sequence over and cancels it in the content) and from the mouse wheel. Everything that moves runs on
// the Clock.
//
// The delegate is held weakly: once its owner is gone the view stops telling it anything.
// Scroll indicators are not drawn on the desktop; their switches are kept for the screens that set them.
class ScrollView : public View {
public:
    // Length of animated offsets from code, paging snaps and the return from a bounce (seconds).
    static constexpr double kAnimationDuration = 0.3;
    // One step of every motion: offsets change at 60 frames per second of Clock time.
    static constexpr double kFrameInterval = 1.0 / 60.0;
    // A finger lifted slower than this (points per second) leaves the content where it is.
    static constexpr double kMinimumFlingVelocity = 50.0;

    explicit ScrollView(const QRectF &frame = QRectF());
    ~ScrollView() override;

    QSizeF contentSize() const;
    void setContentSize(const QSizeF &size);
    QPointF contentOffset() const;
    // Not clamped, as on the phone; an animated change eases over kAnimationDuration and ends with
    // scrollViewDidEndScrollingAnimation. A new offset, animated or not, stops any running motion.
    void setContentOffset(const QPointF &offset, bool animated = false);
    EdgeInsets contentInset() const;
    void setContentInset(const EdgeInsets &inset);
    // The owner's inset plus the room a refreshing header or a load-more footer holds open.
    EdgeInsets adjustedContentInset() const;
    // The range a drag or deceleration comes to rest in.
    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;
    // Scrolls the least distance that shows `rect` (content coordinates), clamped to the range above.
    void scrollRectToVisible(const QRectF &rect, bool animated);

    bool isPagingEnabled() const;
    void setPagingEnabled(bool enabled);
    bool bounces() const;
    void setBounces(bool bounces);
    // Lets a drag pull the content vertically even when it is shorter than the view (lists do).
    bool alwaysBounceVertical() const;
    void setAlwaysBounceVertical(bool always);
    bool isScrollEnabled() const;
    void setScrollEnabled(bool enabled);
    bool showsVerticalScrollIndicator() const;
    void setShowsVerticalScrollIndicator(bool shows);
    bool showsHorizontalScrollIndicator() const;
    void setShowsHorizontalScrollIndicator(bool shows);

    bool isDragging() const;
    bool isDecelerating() const;
    // While the mouse wheel moves the content (seen from the scroll callbacks): the user's scrolling,
    // as a drag is.
    bool isWheeling() const;

    void setDelegate(std::weak_ptr<ScrollViewDelegate> delegate);
    std::shared_ptr<ScrollViewDelegate> delegate() const;

    // Pull-to-refresh header and load-more footer; setting one replaces (and detaches) the previous,
    // and takes it from the scroll view it was on.
    void setRefreshHeader(const std::shared_ptr<RefreshHeader> &header);
    std::shared_ptr<RefreshHeader> refreshHeader() const;
    void setRefreshFooter(const std::shared_ptr<RefreshFooter> &footer);
    std::shared_ptr<RefreshFooter> refreshFooter() const;

    // The drag path, fed by the pan recogniser. `location` is where the finger went down (this view's
    // bounds coordinates), `translation` how far it has moved since, `velocity` its speed when lifted
    // (points per second, in the finger's direction).
    virtual void dragBegan(const QPointF &location);
    virtual void dragMoved(const QPointF &translation);
    virtual void dragEnded(const QPointF &velocity);

    // Ends a running deceleration or animated offset at once, where it would have come to rest, with
    // the events its end sends.
    void finishDeceleration();

    bool scrollWheel(const QPointF &delta) override;

protected:
    // Whether a drag that went down at `location` and has moved `translation` is this view's to take
    // (so nested views that scroll across each other each get the drags along their own axis).
    virtual bool shouldBeginDrag(const QPointF &location, const QPointF &translation);
    // Moves the content by `delta` without telling anyone, carrying a running drag or motion along:
    // used when a list learns the true height of a row above what is shown.
    void shiftContentOffset(const QPointF &delta);
    // Runs after every change of the offset, before the delegate hears of it, so that a list has laid
    // out what came into view by then.
    virtual void contentOffsetDidChange() {}
    void layoutSubviews() override;

    // Keeps the object alive while a delegate call runs (the delegate may drop the last reference).
    std::shared_ptr<View> retainSelf();

private:
    friend class RefreshControl;

    enum class Curve { EaseInOut, EaseOut, Decay };
    struct Motion {
        QPointF from;
        QPointF to;
        double start = 0;
        double duration = 0;
        Curve curve = Curve::EaseInOut;
        bool decelerating = false;
        Clock::TaskId task = 0;
    };

    void applyOffset(const QPointF &offset);
    void notifyRefreshControls(void (RefreshControl::*event)());
    QPointF clampedOffset(const QPointF &offset) const;
    QPointF rubberBandedOffset(const QPointF &raw) const;
    bool scrollsHorizontally() const;
    bool scrollsVertically() const;
    QPointF restingTarget(const QPointF &contentVelocity, Curve &curve, double &duration) const;
    QPointF pageTarget(const QPointF &contentVelocity) const;
    void startMotion(const QPointF &to, double duration, Curve curve, bool decelerating);
    void stepMotion();
    void endMotion();
    void stopMotion();
    void setRefreshInset(const EdgeInsets &inset);
    void installPanRecognizer();

    QSizeF m_contentSize;
    EdgeInsets m_contentInset;
    EdgeInsets m_refreshInset;
    bool m_paging = false;
    bool m_bounces = true;
    bool m_alwaysBounceVertical = false;
    bool m_scrollEnabled = true;
    bool m_showsVertical = true;
    bool m_showsHorizontal = true;
    bool m_dragging = false;
    bool m_wheeling = false;
    QPointF m_dragStartOffset;
    std::optional<Motion> m_motion;
    std::weak_ptr<ScrollViewDelegate> m_delegate;
    std::shared_ptr<RefreshHeader> m_header;
    std::shared_ptr<RefreshFooter> m_footer;
    std::shared_ptr<PanGestureRecognizer> m_pan;
};

}  // namespace platform
