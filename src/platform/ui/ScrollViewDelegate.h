#pragma once

#include <QPointF>

namespace platform {

class ScrollView;

// What a scroll view tells its owner while it moves. Every call is optional: the defaults do nothing.
// Order at the end of a drag: willEndDragging, didEndDragging(decelerate), then, when the content keeps
// moving, willBeginDecelerating ... didScroll ... didEndDecelerating.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    // Every change of the content offset: drags, deceleration, animations and code.
    virtual void scrollViewDidScroll(ScrollView &) {}
    virtual void scrollViewWillBeginDragging(ScrollView &) {}
    // `velocity` is the content's, in points per second; the delegate may move where the content stops.
    virtual void scrollViewWillEndDragging(ScrollView &, QPointF /*velocity*/, QPointF & /*targetOffset*/) {}
    virtual void scrollViewDidEndDragging(ScrollView &, bool /*willDecelerate*/) {}
    virtual void scrollViewWillBeginDecelerating(ScrollView &) {}
    virtual void scrollViewDidEndDecelerating(ScrollView &) {}
    // The end of an animated setContentOffset (or scroll to a row or item) started from code.
    virtual void scrollViewDidEndScrollingAnimation(ScrollView &) {}
};

}  // namespace platform
