#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/Timer.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/View.h"

// An endless carousel of pages: a paging strip of three slots (previous, current, next) whose middle
// slot always shows the current page, page dots, and an optional auto-advance. It knows nothing of what
// the pages show: its owner tells it the number of pages and hands it the view of a page, and learns of
// taps by page index. The owner's views keep their size; the carousel only places them.
//
// The auto-advance timer belongs to the carousel and stops with it, so a carousel that scrolls out of
// a released screen never fires again.
class CycleScrollView : public platform::View {
public:
    using FetchContentView = std::function<std::shared_ptr<platform::View>(qint64 pageIndex)>;
    using TotalPagesCount = std::function<qint64()>;
    using TapAction = std::function<void(qint64 pageIndex)>;

    // The strip, the dots and, for an interval above 0, the auto-advance, paused until there are pages.
    explicit CycleScrollView(const QRectF &frame, double animationDuration = 0);
    ~CycleScrollView() override;

    // Set the page-view callback before the page count.
    void setFetchContentViewAtIndex(FetchContentView fetchContentView);
    // Reads the number of pages at once (the callback is not kept) and shows them.
    void setTotalPagesCount(const TotalPagesCount &totalPagesCount);
    void setTapActionBlock(TapAction tapAction);

    std::shared_ptr<platform::ScrollView> scrollView() const;
    const std::shared_ptr<platform::PageControl> &pageControl() const { return m_pageControl; }
    // The views in the three slots, previous, current and next; empty while there are no pages.
    const std::vector<std::shared_ptr<platform::View>> &contentViews() const { return m_contentViews; }
    qint64 currentPageIndex() const { return m_currentPageIndex; }
    qint64 totalPageCount() const { return m_totalPageCount; }
    double animationDuration() const { return m_animationDuration; }
    // Null when the carousel was made without an interval.
    const std::shared_ptr<platform::Timer> &animationTimer() const { return m_animationTimer; }

    void animationTimerDidFired();
    void contentViewTapAction();

private:
    class Relay;
    class Strip;

    void configContentViews();
    void setScrollViewContentDataSource();
    // The owner's view of a page, or a stand-in where that view already fills another slot.
    std::shared_ptr<platform::View> slotView(qint64 pageIndex,
                                             const std::vector<std::shared_ptr<platform::View>> &taken) const;
    qint64 getValidNextPageIndexWithPageIndex(qint64 pageIndex) const;
    bool hasPages() const { return m_totalPageCount > 0; }

    // The strip's delegate calls.
    void scrollViewDidScroll();
    void scrollViewWillBeginDragging();
    void scrollViewDidEndDragging();
    void scrollViewDidEndDecelerating();

    // Lives exactly as long as the carousel: the strip's delegate, and the guard of the timer and of
    // the slots' tap actions.
    std::shared_ptr<Relay> m_relay;
    std::shared_ptr<Strip> m_scrollView;
    std::shared_ptr<platform::PageControl> m_pageControl;
    std::vector<std::shared_ptr<platform::View>> m_contentViews;
    // One tap recogniser per slot, moved onto whichever view stands in it.
    std::vector<std::shared_ptr<platform::TapGestureRecognizer>> m_slotTaps;
    qint64 m_currentPageIndex = 0;
    qint64 m_totalPageCount = 0;
    double m_animationDuration = 0;
    std::shared_ptr<platform::Timer> m_animationTimer;
    FetchContentView m_fetchContentViewAtIndex;
    TapAction m_tapActionBlock;
};
