/*
 * Implements the endless carousel. A paging strip three pages wide is kept centred on its middle
 * slot. Each time a scroll reaches an outer slot, the current index moves by one, wrapping at both
 * ends, and all three slots are refilled from the owner's callback. The Relay forwards strip,
 * timer and tap events to the carousel. The timer advances the carousel by scrolling one width to
 * the right, so it takes the same path as a swipe.
 */
#include "home/CycleScrollView.h"

#include <QPainter>

#include <algorithm>

#include "home/NSTimerAddition.h"

using platform::View;

namespace {

constexpr double kPageControlHeight = 20;

// With one or two pages the same page belongs in two slots, and a view stands in one place only: the
// other slot shows this picture of it, which follows the page as it changes.
class PageMirror : public View {
public:
    // Takes the page's size when it is made; a later resize of the page is not followed.
    explicit PageMirror(const std::shared_ptr<View> &page)
        : View(QRectF(QPointF(), page->frame().size())), m_page(page)
    {
    }

    void draw(QPainter &painter) const override
    {
        const auto page = m_page.lock();
        if (!page) return;
        painter.save();
        // Shifting by the page's on-screen origin draws the page at this view's own origin,
        // wherever the page sits in the strip.
        painter.translate(-page->presentationFrame().topLeft());
        page->render(painter);
        painter.restore();
    }

private:
    // Weak, so a mirror never keeps a page alive; a released page leaves the mirror blank.
    std::weak_ptr<View> m_page;
};

}  // namespace

// The strip puts the middle slot back in view by moving the content under a running drag or snap
// rather than stopping it, so that a finger that keeps moving past a page edge turns one page, not
// one page per move event.
class CycleScrollView::Strip : public platform::ScrollView {
public:
    using ScrollView::ScrollView;

    // Example: with a width of 320 and an offset of 640 after turning forward, x of 320 gives a
    // shift of -320, which brings the middle slot back into view.
    void moveContentToX(double x) { shiftContentOffset(QPointF(x - contentOffset().x(), 0)); }
};

class CycleScrollView::Relay : public platform::ScrollViewDelegate {
public:
    explicit Relay(CycleScrollView &owner) : m_owner(owner) {}

    void scrollViewDidScroll(platform::ScrollView &) override { m_owner.scrollViewDidScroll(); }
    void scrollViewWillBeginDragging(platform::ScrollView &) override
    {
        m_owner.scrollViewWillBeginDragging();
    }
    void scrollViewDidEndDragging(platform::ScrollView &, bool) override
    {
        m_owner.scrollViewDidEndDragging();
    }
    void scrollViewDidEndDecelerating(platform::ScrollView &) override
    {
        m_owner.scrollViewDidEndDecelerating();
    }

private:
    CycleScrollView &m_owner;
};

CycleScrollView::CycleScrollView(const QRectF &frame, double animationDuration)
    : View(frame), m_relay(std::make_shared<Relay>(*this))
{
    const double width = frame.width();
    const double height = frame.height();

    m_scrollView = platform::makeView<Strip>(bounds());
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    // Three widths hold the previous, current and next slots, and the starting offset of one width
    // shows the middle one.
    m_scrollView->setContentSize(QSizeF(3 * width, height));
    m_scrollView->setContentOffset(QPointF(width, 0));
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setDelegate(m_relay);
    addSubview(m_scrollView);

    // The three recognisers are made once and reused; configContentViews puts each onto the view
    // in its slot.
    for (int slot = 0; slot < 3; ++slot) {
        auto tap = platform::TapGestureRecognizer::make();
        // Each slot's tap reports the current page index, whichever slot was tapped.
        tap->addAction(m_relay, [this](platform::GestureRecognizer &) { contentViewTapAction(); });
        m_slotTaps.push_back(std::move(tap));
    }

    if (animationDuration > 0) {
        m_animationDuration = animationDuration;
        m_animationTimer = platform::Timer::scheduled(
            animationDuration, true, m_relay, [this](platform::Timer &) { animationTimerDidFired(); });
        // The timer is created paused; setTotalPagesCount resumes it once there are pages.
        NSTimerAddition::pauseTimer(*m_animationTimer);
    }

    m_pageControl = platform::makeView<platform::PageControl>(
        QRectF(0, height - kPageControlHeight, width, kPageControlHeight));
    m_pageControl->setUserInteractionEnabled(false);
    addSubview(m_pageControl);
}

CycleScrollView::~CycleScrollView() = default;

std::shared_ptr<platform::ScrollView> CycleScrollView::scrollView() const { return m_scrollView; }

void CycleScrollView::setFetchContentViewAtIndex(FetchContentView fetchContentView)
{
    m_fetchContentViewAtIndex = std::move(fetchContentView);
}

void CycleScrollView::setTotalPagesCount(const TotalPagesCount &totalPagesCount)
{
    // A missing callback or a negative count both mean no pages.
    m_totalPageCount = totalPagesCount ? std::max<qint64>(totalPagesCount(), 0) : 0;
    // A refill with fewer pages starts again at the first page rather than showing one that is gone.
    if (m_currentPageIndex >= m_totalPageCount) m_currentPageIndex = 0;
    if (hasPages()) {
        configContentViews();
        if (m_animationTimer)
            NSTimerAddition::resumeTimerAfterTimeInterval(*m_animationTimer, m_animationDuration);
    } else {
        // No pages: nothing to show, nothing to advance to.
        m_scrollView->removeAllSubviews();
        m_contentViews.clear();
        if (m_animationTimer) NSTimerAddition::pauseTimer(*m_animationTimer);
    }
    m_pageControl->setNumberOfPages(static_cast<int>(m_totalPageCount));
    m_pageControl->setCurrentPage(static_cast<int>(m_currentPageIndex));
}

void CycleScrollView::setTapActionBlock(TapAction tapAction) { m_tapActionBlock = std::move(tapAction); }

qint64 CycleScrollView::getValidNextPageIndexWithPageIndex(qint64 pageIndex) const
{
    // Wraps by one step only: -1 becomes the last page and the count becomes page 0, while other
    // values pass through unchanged. Callers therefore move by at most one page.
    if (pageIndex == -1) return m_totalPageCount - 1;
    if (pageIndex == m_totalPageCount) return 0;
    return pageIndex;
}

std::shared_ptr<View> CycleScrollView::slotView(qint64 pageIndex,
                                                const std::vector<std::shared_ptr<View>> &taken) const
{
    auto view = m_fetchContentViewAtIndex(pageIndex);
    // A null view from the owner is replaced by an empty view the size of the carousel, so every
    // slot is filled.
    if (!view) return View::make(QRectF(QPointF(), bounds().size()));
    // If the owner returns the same view for the same index: with 2 pages and current 0, both
    // previous and next are page 1, so next finds that view taken and gets a mirror. With 1 page,
    // both outer slots mirror the middle one.
    if (std::find(taken.begin(), taken.end(), view) != taken.end()) return std::make_shared<PageMirror>(view);
    return view;
}

void CycleScrollView::setScrollViewContentDataSource()
{
    m_contentViews.clear();
    // Without the page callback the slots stay empty, and configContentViews places nothing.
    if (!m_fetchContentViewAtIndex) return;
    const qint64 previous = getValidNextPageIndexWithPageIndex(m_currentPageIndex - 1);
    const qint64 next = getValidNextPageIndexWithPageIndex(m_currentPageIndex + 1);
    // The middle slot is the one shown and tapped, so it gets the owner's own view.
    std::vector<std::shared_ptr<View>> taken{slotView(m_currentPageIndex, {})};
    taken.push_back(slotView(previous, taken));
    taken.push_back(slotView(next, taken));
    // The views are fetched in the order current, previous, next, so the shown page gets the real
    // view, and are then stored in slot order: previous, current, next.
    m_contentViews = {taken[1], taken[0], taken[2]};
}

void CycleScrollView::configContentViews()
{
    // All old subviews are removed first, mirrors included, so a view that moves to another slot
    // is not left behind in its old one.
    m_scrollView->removeAllSubviews();
    setScrollViewContentDataSource();
    const double width = m_scrollView->bounds().width();
    for (std::size_t slot = 0; slot < m_contentViews.size(); ++slot) {
        const auto &view = m_contentViews[slot];
        view->setUserInteractionEnabled(true);
        view->addGestureRecognizer(m_slotTaps[slot]);
        // Slot i sits at i widths; the owner's views keep their own size.
        view->setOrigin(QPointF(width * static_cast<double>(slot), 0));
        m_scrollView->addSubview(view);
    }
    m_scrollView->moveContentToX(width);
}

void CycleScrollView::scrollViewDidScroll()
{
    if (hasPages()) {
        const double width = m_scrollView->bounds().width();
        // The offset is truncated to whole points, so an offset within one point of 0 counts as
        // having reached the previous slot.
        const auto x = static_cast<qint64>(m_scrollView->contentOffset().x());
        // With a width of 320, reaching x 640 turns forward and reaching x 0.5 turns back; both
        // recentre at 320 straight away.
        if (x >= 2 * width) {
            m_currentPageIndex = getValidNextPageIndexWithPageIndex(m_currentPageIndex + 1);
            configContentViews();
        } else if (x < 1) {
            m_currentPageIndex = getValidNextPageIndexWithPageIndex(m_currentPageIndex - 1);
            configContentViews();
        }
    }
    // The dots are updated on every scroll, including scrolls where no page turned.
    m_pageControl->setCurrentPage(static_cast<int>(m_currentPageIndex));
}

void CycleScrollView::scrollViewWillBeginDragging()
{
    // The timer is paused while a finger drags, so it does not turn the page under the finger.
    if (m_animationTimer) NSTimerAddition::pauseTimer(*m_animationTimer);
}

void CycleScrollView::scrollViewDidEndDragging()
{
    // The timer resumes only when there are pages, and only after a full interval rather than at
    // once.
    if (m_animationTimer && hasPages())
        NSTimerAddition::resumeTimerAfterTimeInterval(*m_animationTimer, m_animationDuration);
}

void CycleScrollView::scrollViewDidEndDecelerating()
{
    // Once the scroll has stopped, the strip settles back on the middle slot with an animation.
    m_scrollView->setContentOffset(QPointF(m_scrollView->bounds().width(), 0), true);
}

void CycleScrollView::animationTimerDidFired()
{
    if (!hasPages()) return;
    const QPointF offset = m_scrollView->contentOffset();
    // Scrolls one width to the right from the current offset; reaching two widths in
    // scrollViewDidScroll is what turns the page.
    m_scrollView->setContentOffset(QPointF(offset.x() + m_scrollView->bounds().width(), offset.y()), true);
}

void CycleScrollView::contentViewTapAction()
{
    // A copy: the owner may refill the carousel from inside its tap action.
    const TapAction tapAction = m_tapActionBlock;
    if (tapAction) tapAction(m_currentPageIndex);
}
