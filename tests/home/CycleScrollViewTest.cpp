/*
 * Tests a carousel that keeps three slot views on a scroll strip and turns pages on a timer or by
 * drag. SetUp switches the shared clock to manual and builds a fresh carousel. Each test then
 * hands it pages through fill and moves time with advance, or drives drags on the strip. It checks
 * the current index, the page control and the slot views. expectShowing states the layout most
 * tests rely on: previous, current and next page in slots 0 to 2, with the strip scrolled one
 * width in so the middle slot is in view.
 */
#include "home/CycleScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/ui/Window.h"

#include "support/Gestures.h"

using platform::Clock;
using platform::View;

namespace {

// The carousel and every page share this size, so the slot frames at 0, 200 and 400 and the
// centred offset of 200 all follow from these two values.
constexpr double kWidth = 200;
constexpr double kHeight = 100;
// The auto-advance fires every 3.0 s and its scroll animation takes ScrollView::kAnimationDuration more.
constexpr double kSettle = 0.35;

class CycleScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is made manual before the carousel exists, so the tests move time only through
        // advance.
        Clock::shared().setManual(true);
        // The 3.0 is the auto-advance interval that the timing tests count in.
        carousel = platform::makeView<CycleScrollView>(QRectF(0, 0, kWidth, kHeight), 3.0);
    }

    // Pages of the carousel's size, each with its page number as its tag.
    void fill(int count)
    {
        // Clearing first makes a refill replace the pages rather than append to them, since the
        // fetch callback indexes this vector.
        pages.clear();
        for (int i = 0; i < count; ++i) {
            auto page = View::make(QRectF(0, 0, kWidth, kHeight));
            page->setTag(i);
            pages.push_back(page);
        }
        // The callback reads with at(), so an index outside the current pages throws instead of
        // reading past the end.
        carousel->setFetchContentViewAtIndex(
            [this](qint64 i) { return pages.at(static_cast<std::size_t>(i)); });
        // The count is captured by value, so the total reported stays the one given at this fill
        // even if pages changes later.
        carousel->setTotalPagesCount([count] { return static_cast<qint64>(count); });
    }

    static void advance(double seconds) { Clock::shared().advance(seconds); }
    std::shared_ptr<platform::ScrollView> strip() const { return carousel->scrollView(); }

    // The carousel's three slots hold the current page in the middle and its neighbours on either side,
    // and the middle slot is the one in view.
    void expectShowing(qint64 page)
    {
        // Worked example with 3 pages showing page 0: slot 0 holds (0 + 3 - 1) % 3 = page 2, slot
        // 1 page 0, slot 2 (0 + 1) % 3 = page 1.
        const auto count = static_cast<qint64>(pages.size());
        EXPECT_EQ(carousel->currentPageIndex(), page);
        EXPECT_EQ(carousel->pageControl()->currentPage(), page);
        ASSERT_EQ(carousel->contentViews().size(), 3u);
        EXPECT_EQ(carousel->contentViews()[0], pages[static_cast<std::size_t>((page + count - 1) % count)]);
        EXPECT_EQ(carousel->contentViews()[1], pages[static_cast<std::size_t>(page)]);
        EXPECT_EQ(carousel->contentViews()[2], pages[static_cast<std::size_t>((page + 1) % count)]);
        EXPECT_EQ(strip()->contentOffset(), QPointF(kWidth, 0));
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(carousel->contentViews()[slot]->frame(), QRectF(kWidth * slot, 0, kWidth, kHeight));
    }

    std::shared_ptr<CycleScrollView> carousel;
    std::vector<std::shared_ptr<View>> pages;
};

// At 2.9 s nothing has turned. The 0.1 more reaches the 3.0 s mark, and kSettle lets the scroll
// animation finish before checking. Each further 3.0 s then turns one page, 1 to 2 to 0 to 1,
// wrapping after the last.
TEST_F(CycleScrollViewTest, AdvancesEveryThreeSecondsAndWrapsAround)
{
    fill(3);
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 3);
    expectShowing(0);

    advance(2.9);
    expectShowing(0);
    advance(0.1 + kSettle);
    expectShowing(1);
    for (const qint64 page : {2, 0, 1}) {
        advance(3.0);
        expectShowing(page);
    }
}

TEST_F(CycleScrollViewTest, StaysPausedUntilThereArePages)
{
    // With no pages the timer's fire date stays at distantFuture, so ten seconds pass with no
    // advance.
    advance(10);
    EXPECT_EQ(carousel->animationTimer()->fireDate(), platform::Timer::distantFuture());
    fill(3);
    advance(3.0 + kSettle);
    // The first turn comes a full interval after the pages arrive, not at once.
    expectShowing(1);
}

// The drag starts 2.0 s into the interval, and holding it for 10 s turns nothing. A 5-point move
// is too small to turn a page. The next turn comes 3.0 s after the drag ends: kSettle plus (2.9 -
// kSettle) is 2.9 s, still page 0, and 0.1 + kSettle more passes the mark.
TEST_F(CycleScrollViewTest, PausesWhileDraggedAndResumesThreeSecondsAfterTheDragEnds)
{
    fill(3);
    advance(2.0);
    strip()->dragBegan(QPointF(100, 50));
    advance(10);
    expectShowing(0);

    strip()->dragMoved(QPointF(-5, 0));
    strip()->dragEnded(QPointF());
    advance(kSettle);
    expectShowing(0);
    advance(2.9 - kSettle);
    expectShowing(0);
    advance(0.1 + kSettle);
    expectShowing(1);
}

TEST_F(CycleScrollViewTest, DraggingAPageOverTurnsItEitherWay)
{
    fill(3);
    // Dragging content one width to the right goes back one page, wrapping from 0 to 2. Two drags
    // to the left then go 2 to 0 to 1.
    dragContent(*strip(), QPointF(kWidth, 0));
    expectShowing(2);
    dragContent(*strip(), QPointF(-kWidth, 0));
    dragContent(*strip(), QPointF(-kWidth, 0));
    expectShowing(1);
}

TEST_F(CycleScrollViewTest, AFingerMovingOnPastTheEdgeTurnsOnePage)
{
    fill(3);
    strip()->dragBegan(QPointF(100, 50));
    // However far these moves run past a page width, one release turns only one page, here back to
    // page 2.
    for (const double x : {150.0, 220.0, 250.0, 260.0}) strip()->dragMoved(QPointF(x, 0));
    strip()->dragEnded(QPointF());
    strip()->finishDeceleration();
    advance(1);
    expectShowing(2);
}

TEST_F(CycleScrollViewTest, TurnsThePageAtTheThresholds)
{
    struct Case {
        double offsetX;
        qint64 page;
    };
    // The offset counts in whole points: a page turns from two widths on, or below one point.
    const Case cases[] = {
        {2 * kWidth - 0.5, 0}, {2 * kWidth, 1}, {2 * kWidth + 30, 1}, {1.0, 0}, {0.99, 2}, {-20, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offsetX);
        // A new carousel for each case, so every offset is set against the starting layout of page
        // 0.
        carousel = platform::makeView<CycleScrollView>(QRectF(0, 0, kWidth, kHeight), 3.0);
        fill(3);
        strip()->setContentOffset(QPointF(c.offsetX, 0));
        EXPECT_EQ(carousel->currentPageIndex(), c.page);
        EXPECT_EQ(carousel->pageControl()->currentPage(), c.page);
    }
}

TEST_F(CycleScrollViewTest, ARefillReplacesTheSlotsAndKeepsTheIndexInsideTheNewPages)
{
    fill(3);
    // Two turns reach page 2. Refilling with four pages keeps index 2 because it is still in
    // range, and detaches every old page from the strip. Refilling with two pages puts the index
    // back to 0, since 2 no longer exists.
    advance(2 * 3.0 + kSettle);
    expectShowing(2);

    const auto oldPages = pages;
    fill(4);
    expectShowing(2);
    for (const auto &old : oldPages) EXPECT_EQ(old->superview(), nullptr);

    fill(2);
    EXPECT_EQ(carousel->currentPageIndex(), 0);
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 2);
    EXPECT_EQ(carousel->contentViews()[1], pages[0]);
}

TEST_F(CycleScrollViewTest, NoPagesShowsNothingAndStopsTheAdvance)
{
    fill(3);
    // Emptying the pages clears both the slots and the strip. The later drag and ten seconds
    // neither change the index nor add a view.
    fill(0);
    EXPECT_TRUE(carousel->contentViews().empty());
    EXPECT_TRUE(strip()->subviews().empty());
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 0);

    dragContent(*strip(), QPointF(-30, 0));
    advance(10);
    EXPECT_EQ(carousel->currentPageIndex(), 0);
    EXPECT_TRUE(strip()->subviews().empty());
}

TEST_F(CycleScrollViewTest, OneOrTwoPagesStillFillThreeSlotsWithTheRealPageInTheMiddle)
{
    for (const int count : {1, 2}) {
        SCOPED_TRACE(count);
        carousel = platform::makeView<CycleScrollView>(QRectF(0, 0, kWidth, kHeight), 3.0);
        fill(count);
        const auto expectSlots = [&](qint64 page) {
            const auto &slots = carousel->contentViews();
            ASSERT_EQ(slots.size(), 3u);
            EXPECT_EQ(carousel->currentPageIndex(), page);
            EXPECT_EQ(slots[1], pages[static_cast<std::size_t>(page)]);
            // With fewer than three pages the outer slots must still be two distinct views, all
            // three in the strip. After one turn the index is 1 % 2 = 1 with two pages and 1 % 1 =
            // 0 with one.
            EXPECT_NE(slots[0], slots[2]);
            for (const auto &slot : slots) EXPECT_EQ(slot->superview(), strip().get());
        };
        expectSlots(0);
        advance(3.0 + kSettle);
        expectSlots(1 % count);
        advance(3.0);
        expectSlots(0);
    }
}

TEST_F(CycleScrollViewTest, ATapReportsTheShownPage)
{
    // The carousel sits in a window so that window.tap can deliver taps to it. One tap before a
    // turn and one after report pages 0 and 1.
    platform::Window window(QSizeF(kWidth, 300));
    window.rootView()->addSubview(carousel);
    std::vector<qint64> tapped;
    carousel->setTapActionBlock([&tapped](qint64 page) { tapped.push_back(page); });
    fill(3);

    EXPECT_TRUE(window.tap(carousel.get()));
    advance(3.0 + kSettle);
    EXPECT_TRUE(window.tap(carousel.get()));
    EXPECT_EQ(tapped, (std::vector<qint64>{0, 1}));
}

TEST_F(CycleScrollViewTest, TheTimerGoesWithTheCarousel)
{
    fill(3);
    const std::weak_ptr<platform::Timer> timer = carousel->animationTimer();
    const std::weak_ptr<View> alive = carousel;
    // Dropping the test's carousel and its pages must free both the carousel and its timer, so the
    // timer does not hold the carousel. The closing advance runs past the old fire date with
    // nothing left to fire.
    carousel.reset();
    pages.clear();
    EXPECT_TRUE(alive.expired());
    EXPECT_TRUE(timer.expired());
    advance(10);
}

}  // namespace
