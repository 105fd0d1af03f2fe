#include <gtest/gtest.h>

#include "home/HomeFeedFixture.h"
#include "home/RPHomeViewController.h"

namespace {

class RPHomeViewControllerCountdownTest : public HomeFeedFixture {
protected:
    // Moves the clock one countdown step at a time, so that a reload it starts is answered before the
    // next step (a request left waiting while the clock runs on would time out).
    void tick(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            advance(RPHomeViewController::kCountdownInterval);
            ASSERT_TRUE(settle());
        }
    }
};

TEST_F(RPHomeViewControllerCountdownTest, ReachingZeroReloadsTheFeedOnceFromPageOne)
{
    routeFeed(saleOf(3));
    openFeed();
    ASSERT_TRUE(feed->myTimer());
    EXPECT_EQ(feed->tempTime(), 3);
    scrollToProduct(15);
    ASSERT_TRUE(settle());
    ASSERT_EQ(feed->index(), 3);

    routeFeed(saleOf(0));  // the sale the server reports next is over
    tick(3);
    EXPECT_EQ(feed->tempTime(), 0);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 1);
    tick(1);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 2) << "the step that finds no time left reloads";
    EXPECT_EQ(feed->index(), 2) << "as a pull-down does";
    EXPECT_EQ(feed->products().size(), 20u);

    tick(10);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 2) << "one reload for one sale";
}

// A sale the answer finds over reloads the feed at the next step, once: if the reloaded feed still finds
// it over, the feed waits instead of asking again every second.
TEST_F(RPHomeViewControllerCountdownTest, ASaleFoundOverReloadsTheFeedOnceNotEverySecond)
{
    routeFeed(saleOf(-20));
    openFeed();
    EXPECT_LE(feed->tempTime(), 0);
    tick(1);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 2);
    EXPECT_FALSE(feed->myTimer());
    tick(5);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 2)
        << "no reload once a second while the sale is over";

    // A new sale in a later answer counts down, and reloads when it runs out.
    routeFeed(saleOf(2));
    feed->requestNewHomeInfo();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(feed->myTimer());
    tick(3);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 4);
}

// Whether the whole feed or the clock finds the running sale over, its countdown gives way to a single
// reload.
TEST_F(RPHomeViewControllerCountdownTest, AWholeFeedAnswerFindingTheSaleOverReloadsOnce)
{
    routeFeed(saleOf(100));
    openFeed();
    routeFeed(saleOf(0));
    feed->requestNewHomeInfo();
    ASSERT_TRUE(settle());
    EXPECT_EQ(feed->tempTime(), 0);
    tick(3);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 3) << "the answer, then one reload";
}

TEST_F(RPHomeViewControllerCountdownTest, AClockAnswerFindingTheSaleOverReloadsOnce)
{
    routeFeed(saleOf(100));
    openFeed();
    routeFeed(saleOf(0));
    routeClock(0);
    feed->requestLightBuyProducts();
    ASSERT_TRUE(settle());
    EXPECT_EQ(feed->tempTime(), 0);
    tick(3);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 2);
}

TEST_F(RPHomeViewControllerCountdownTest, AnAnswerWithoutASaleLeavesTheRunningCountdown)
{
    routeFeed(saleOf(2));
    openFeed();
    routeFeed(FeedShape{});
    feed->requestNewHomeInfo();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(feed->myTimer());
    EXPECT_EQ(feed->tempTime(), 2);
    tick(3);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 3) << "the old countdown still reloads at zero";
}

TEST_F(RPHomeViewControllerCountdownTest, TheClockAnswerRestartsTheCountdown)
{
    routeFeed(saleOf(100));
    routeClock(1.5);
    openFeed();
    // The feed's and the clock's answers may come in either order; settle on the clock's.
    feed->requestLightBuyProducts();
    ASSERT_TRUE(settle());
    EXPECT_EQ(feed->tempTime(), 1.5);
    routeFeed(FeedShape{});
    tick(2);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 1);
    tick(1);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 2);
}

TEST_F(RPHomeViewControllerCountdownTest, AReleasedFeedsCountdownNeverFires)
{
    routeFeed(saleOf(2));
    openFeed();
    const std::weak_ptr<platform::Timer> timer = feed->myTimer();
    ASSERT_TRUE(timer.lock());
    const std::weak_ptr<RPHomeViewController> released = feed;

    window().setRootViewController(nullptr);
    navigation.reset();
    feed.reset();
    EXPECT_TRUE(released.expired()) << "nothing but the tab keeps the feed";
    EXPECT_TRUE(timer.expired());

    advance(10);
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 1);
}

// The countdown may be the last owner of the feed for a moment (a reply in flight keeps it too); a feed
// that the tab let go of while a reply was on its way is released once that reply has been handled.
TEST_F(RPHomeViewControllerCountdownTest, AFeedLetGoWhileWaitingIsReleasedAfterItsReply)
{
    routeFeed(saleOf(2));
    openFeed();
    const std::weak_ptr<RPHomeViewController> released = feed;
    feed->requestNewHomeInfo();
    window().setRootViewController(nullptr);
    navigation.reset();
    feed.reset();
    ASSERT_FALSE(released.expired()) << "the reply keeps the feed until it has run";
    ASSERT_TRUE(pumpUntil([&released] { return released.expired(); }));

    advance(10);
    pumpUntil([] { return false; }, 100);
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 2);
}

}  // namespace
