/*
 * Load-more footer behaviour. Room below the content is held while automatic or refreshing, and
 * the footer's frame sits at the content's end. In automatic mode any user-driven scroll that
 * shows the footer's bottom edge begins refreshing. Otherwise a drag switches between Idle and
 * Pulling, and the end of a drag in Pulling begins refreshing. When refreshing ends, a view left
 * past the new end scrolls back.
 */
#include "platform/ui/RefreshFooter.h"

#include <algorithm>

#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace platform {

RefreshFooter::RefreshFooter(std::function<void()> action) : RefreshControl(kHeight, std::move(action))
{
    setTitle(QStringLiteral("上拉加载更多"), State::Idle);
    setTitle(QStringLiteral("释放加载更多"), State::Pulling);
    setTitle(QStringLiteral("正在加载..."), State::Refreshing);
    setTitle(QStringLiteral("没有更多数据"), State::NoMoreData);
}

std::shared_ptr<RefreshFooter> RefreshFooter::withAction(std::function<void()> action)
{
    return std::make_shared<RefreshFooter>(std::move(action));
}

bool RefreshFooter::isAutomatic() const { return m_automatic; }

void RefreshFooter::setAutomatic(bool automatic)
{
    m_automatic = automatic;
    // Both the held room and the footer's place depend on the mode, so both are redone.
    updateRoom();
    placeInScrollView();
}

void RefreshFooter::endRefreshingWithNoMoreData() { setState(State::NoMoreData); }

void RefreshFooter::resetNoMoreData()
{
    if (state() == State::NoMoreData) setState(State::Idle);
}

void RefreshFooter::layoutSubviews() { titleLabel()->setFrame(QRectF(QPointF(), bounds().size())); }

void RefreshFooter::stateDidChange(State previous)
{
    updateRoom();
    ScrollView *view = scrollView();
    // Only leaving Refreshing, and not mid-drag, can leave the offset beyond the content that
    // remains.
    if (!view || previous != State::Refreshing || view->isDragging()) return;
    // The room the footer held may be gone: come back within the content.
    const QPointF offset = view->contentOffset();
    const double bottom = view->maximumContentOffset().y();
    if (offset.y() > bottom) view->setContentOffset(QPointF(offset.x(), bottom), true);
}

void RefreshFooter::updateRoom() { holdRoom(m_automatic || state() == State::Refreshing ? kHeight : 0); }

void RefreshFooter::placeInScrollView()
{
    ScrollView *view = scrollView();
    if (!view) return;
    updateRoom();
    const EdgeInsets inset = view->contentInset();
    double top = view->contentSize().height();
    // When not automatic, a short content pushes the footer just out of view: content 300 high in
    // a 600 view with no insets puts it at y=600.
    if (!m_automatic) top = std::max(top, view->bounds().height() - inset.top - inset.bottom);
    setFrame(QRectF(0, top, view->bounds().width(), kHeight));
}

void RefreshFooter::scrollViewDidScroll()
{
    ScrollView *view = scrollView();
    // Refreshing and NoMoreData ignore scrolling, which is how no more data never runs the action.
    if (!view || (state() != State::Idle && state() != State::Pulling)) return;
    const double visibleBottom =
        view->contentOffset().y() + view->bounds().height() - view->contentInset().bottom;
    if (m_automatic) {
        const bool byUser = view->isDragging() || view->isDecelerating() || view->isWheeling();
        // Empty content never triggers: the footer would sit at y=0, fully in view at rest.
        if (byUser && view->contentSize().height() > 0 && visibleBottom >= frame().bottom())
            beginRefreshing();
        return;
    }
    if (!view->isDragging()) return;
    setState(visibleBottom >= frame().bottom() ? State::Pulling : State::Idle);
}

void RefreshFooter::scrollViewDidEndDragging()
{
    if (state() == State::Pulling) beginRefreshing();
}

}  // namespace platform
