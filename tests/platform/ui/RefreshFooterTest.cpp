/*
 * Checks a footer below a scroll view's content, using the manual clock and an action that counts
 * its runs. In automatic mode a user pull or the wheel reaching the end starts a load, but an
 * offset set from code does not. Ending the refresh returns the footer to idle under the grown
 * content. No-more-data holds until reset. With automatic off, the footer waits for a drag past
 * the end to be released and stays in view while refreshing.
 */
#include "platform/ui/RefreshFooter.h"

#include <gtest/gtest.h>

#include "platform/foundation/Clock.h"
#include "platform/ui/ScrollView.h"

#include "support/Gestures.h"

using namespace platform;

namespace {

class RefreshFooterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::shared().setManual(true);
        scroll = makeView<ScrollView>(QRectF(0, 0, 320, 480));
        scroll->setContentSize(QSizeF(320, 1000));
        footer = RefreshFooter::withAction([this] { ++actions; });
        scroll->setRefreshFooter(footer);
    }

    std::shared_ptr<ScrollView> scroll;
    std::shared_ptr<RefreshFooter> footer;
    int actions = 0;
};

TEST_F(RefreshFooterTest, AutomaticFooterLoadsWhenTheShopperReachesTheEnd)
{
    EXPECT_EQ(footer->frame(), QRectF(0, 1000, 320, RefreshFooter::kHeight));
    // The footer sits just under the 1000-point content, and its height adds to the range: the
    // largest offset is 1000 + kHeight - 480.
    EXPECT_EQ(scroll->maximumContentOffset().y(), 1000 + RefreshFooter::kHeight - 480);

    scroll->setContentOffset(QPointF(0, 600));  // from code: not the shopper
    EXPECT_EQ(actions, 0);

    scroll->setContentOffset(QPointF(0, 0));
    pull(*footer);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(footer->currentTitle(), "正在加载...");

    scroll->setContentSize(QSizeF(320, 1500));  // the next page arrived
    footer->endRefreshing();
    EXPECT_EQ(footer->state(), RefreshControl::State::Idle);
    // Once the next page arrives, ending returns the footer to Idle and moves it down to the new
    // bottom, 1500.
    EXPECT_EQ(footer->frame().top(), 1500);
}

TEST_F(RefreshFooterTest, AutomaticFooterLoadsWhenTheWheelReachesTheEnd)
{
    ASSERT_TRUE(scroll->scrollWheel(QPointF(0, 400)));
    EXPECT_EQ(actions, 0) << "not yet at the end";
    // The first 400-point step is short of the end at 520 + kHeight; the second reaches it and
    // starts a load.
    ASSERT_TRUE(scroll->scrollWheel(QPointF(0, 400)));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(footer->state(), RefreshControl::State::Refreshing);
}

TEST_F(RefreshFooterTest, NoMoreDataStaysUntilReset)
{
    footer->endRefreshingWithNoMoreData();
    EXPECT_EQ(footer->currentTitle(), "没有更多数据");
    pull(*footer);
    // In no-more-data mode a pull runs nothing, even after time passes.
    Clock::shared().advance(1);
    EXPECT_EQ(actions, 0);

    // endRefreshing leaves no-more-data in place; only resetNoMoreData clears it.
    footer->endRefreshing();
    EXPECT_EQ(footer->state(), RefreshControl::State::NoMoreData) << "ending refreshing keeps it";

    footer->resetNoMoreData();
    EXPECT_EQ(footer->state(), RefreshControl::State::Idle);
    // The offset goes back to the top before the second pull.
    scroll->setContentOffset(QPointF(0, 0));
    pull(*footer);
    EXPECT_EQ(actions, 1);
}

TEST_F(RefreshFooterTest, PullUpFooterWaitsForTheShopperToLetGo)
{
    footer->setAutomatic(false);
    footer->setTitle("上拉加载更多", RefreshControl::State::Idle);
    footer->setTitle("松开，立刻刷新", RefreshControl::State::Pulling);
    footer->setTitle("正在刷新中", RefreshControl::State::Refreshing);
    // With automatic off, the footer's height is not added to the range while idle, so the largest
    // offset is 520.
    EXPECT_EQ(scroll->maximumContentOffset().y(), 1000 - 480) << "no room held while idle";

    scroll->setContentOffset(QPointF(0, 520));
    scroll->dragBegan(QPointF(160, 240));
    // Starting at the bottom, 520, the drag puts the footer in Pulling, but nothing runs until
    // release.
    scroll->dragMoved(QPointF(0, -2 * RefreshFooter::kHeight));
    EXPECT_EQ(footer->currentTitle(), "松开，立刻刷新");
    EXPECT_EQ(actions, 0);
    scroll->dragEnded(QPointF());
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(footer->currentTitle(), "正在刷新中");
    Clock::shared().advance(1);
    // While refreshing, the footer's height is held in view, so the offset rests at 1000 + kHeight
    // - 480.
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 1000 + RefreshFooter::kHeight - 480));

    footer->endRefreshing();
    Clock::shared().advance(1);
    // Ending gives the room back, and the offset animates back to 520.
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 1000 - 480));
}

}  // namespace
