/*
 * Tests how the home feed pages its recommended products. When the product card five before the
 * list's end comes into view, the feed asks /recom/product for the next page. index() holds the
 * page number that will be asked for next, and isFinished stops paging after an empty page. A
 * pull-down reloads /home/v4 and drops index to 1 while it is under way; on success it replaces
 * the products and sets index to 2. A page answer that belongs to the list the pull-down replaced
 * is dropped, whether it arrives before or after the new feed.
 */
#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"
#include "platform/http/HttpClient.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"

#include "home/HomeFeedFixture.h"
#include "home/RPHomeViewController.h"

using platform::IndexPath;
using platform::Value;

namespace {

class RPHomeViewControllerPagingTest : public HomeFeedFixture {
protected:
    void pullDown()
    {
        grid().setContentOffset(QPointF(0, 0));
        pull(*grid().refreshHeader());
    }
};

TEST_F(RPHomeViewControllerPagingTest, NextPageIsAskedWhenTheProductFiveBeforeTheEndShows)
{
    platform::UserDefaults::standard().set(QStringLiteral("userId"), QStringLiteral("42"));
    routeFeed(withThemes(16));
    openFeed();

    // Row 15 of another section is not the trigger.
    grid().scrollToItem(IndexPath{RPHomeViewController::Themes, 15},
                        platform::CollectionView::ScrollPosition::Top, false);
    window().layoutIfNeeded();
    ASSERT_TRUE(grid().cellForItem(IndexPath{RPHomeViewController::Themes, 15}));
    // With 20 products, row 10 is ten before the end and asks for nothing; row 15 is the fifth
    // from the end and triggers the request.
    scrollToProduct(10);
    EXPECT_EQ(requestCount(QStringLiteral("/recom/product")), 0);

    scrollToProduct(15);
    ASSERT_TRUE(settle());
    ASSERT_EQ(askedPages(), (std::vector<qint64>{2}));
    // The request body carries page size 20, a numeric currentPage and the stored userId "42".
    const Value parameters = *store.lastRequest(QStringLiteral("/recom/product")).json;
    EXPECT_EQ(parameters[QStringLiteral("number")], Value(20));
    EXPECT_TRUE(parameters[QStringLiteral("currentPage")].isNumber());
    EXPECT_EQ(parameters[QStringLiteral("userId")], Value("42"));
    ASSERT_EQ(feed->products().size(), 40u);
    // productPage numbers page 2 from 2000, so index 20 holding "2000" shows the page was appended
    // after the 1000-based page 1.
    EXPECT_EQ(feed->products()[20]->productId, "2000") << "page 2 goes after page 1";
    EXPECT_EQ(feed->index(), 3);

    // Row 35 of 40 is again five before the end, so page 3 follows and the list reaches 60.
    scrollToProduct(35);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{2, 3}));
    EXPECT_EQ(feed->products().size(), 60u);
}

TEST_F(RPHomeViewControllerPagingTest, OnlyOneNextPageRequestIsUnderWay)
{
    // The 200 ms delay keeps the first request open while the card leaves view and returns. The
    // second sighting asks for nothing, and only one page is appended.
    store.route(QStringLiteral("/recom/product"),
                TestReply::json(success(QStringLiteral("result"), productPage(2000, 20))).delayed(200));
    openFeed();

    scrollToProduct(15);
    scrollToProduct(0);
    scrollToProduct(15);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{2}));
    EXPECT_EQ(feed->products().size(), 40u);
}

TEST_F(RPHomeViewControllerPagingTest, AnEmptyPageEndsPagingUntilAPullDown)
{
    // With one page served, page 2 comes back empty: isFinished is set and the 20 products stay.
    recommendedPages = 1;
    openFeed();
    scrollToProduct(15);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(feed->isFinished());
    EXPECT_EQ(feed->products().size(), 20u);

    scrollToProduct(0);
    scrollToProduct(15);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{2})) << "no page after an empty one";

    // index drops to 1 as the pull-down starts. Once the new feed is in, index is 2 and isFinished
    // is cleared.
    pullDown();
    EXPECT_EQ(feed->index(), 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestCount(QStringLiteral("/home/v4")), 2);
    EXPECT_FALSE(grid().refreshHeader()->isRefreshing());
    EXPECT_FALSE(feed->isFinished());
    EXPECT_EQ(feed->index(), 2);

    // With pages served again, paging resumes at page 2, so askedPages records page 2 twice.
    recommendedPages = 3;
    scrollToProduct(15);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{2, 2}));
    EXPECT_EQ(feed->products().size(), 40u);
}

TEST_F(RPHomeViewControllerPagingTest, AFailedPullDownShowsTheReasonAndPagingStartsAgainAtPageOne)
{
    openFeed();
    scrollToProduct(15);
    ASSERT_TRUE(settle());
    ASSERT_EQ(feed->products().size(), 40u);

    // A nonzero status with errorInfo makes the reply a refusal, and its errorInfo is the text the
    // alert shows.
    store.route(QStringLiteral("/home/v4"),
                Value::Object{{QStringLiteral("status"), 5},
                              {QStringLiteral("errorInfo"), QStringLiteral("系统维护中")}});
    pullDown();
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("系统维护中")});
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_FALSE(grid().refreshHeader()->isRefreshing());
    // The failed pull-down leaves index at 1 rather than restoring 3, while the shown products
    // stay.
    EXPECT_EQ(feed->index(), 1);
    EXPECT_EQ(feed->products().size(), 40u) << "the lists stay as they were";

    // The next page asked for is therefore page 1. It replaces the 40 products with its own 20 and
    // moves index to 2.
    scrollToProduct(35);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{2, 1}));
    ASSERT_EQ(feed->products().size(), 20u) << "page 1 replaces the list";
    EXPECT_EQ(feed->products()[0]->productId, "1000");
    EXPECT_EQ(feed->index(), 2);
}

// After a failed pull-down the next page asked for is page 1 on its own; when it comes back empty the
// feed's products stay shown and the list has ended.
TEST_F(RPHomeViewControllerPagingTest, AnEmptyPageOneAfterAFailedPullDownKeepsTheProductsAndEndsTheList)
{
    openFeed();
    store.route(QStringLiteral("/home/v4"),
                Value::Object{{QStringLiteral("status"), 5},
                              {QStringLiteral("errorInfo"), QStringLiteral("系统维护中")}});
    pullDown();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));

    // With no pages served, page 1 itself comes back empty. It is the only page asked for, and the
    // list ends without losing the feed's products.
    recommendedPages = 0;
    scrollToProduct(15);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{1}));
    EXPECT_TRUE(feed->isFinished());
    ASSERT_EQ(feed->products().size(), 20u) << "the feed's products stay";
    EXPECT_EQ(feed->products()[0]->productId, "1000");
}

// A page the load-more footer asked for before a pull-down belongs to the list the pull-down replaced:
// its answer is dropped, so the new feed's answer is what ends the footer's loading.
TEST_F(RPHomeViewControllerPagingTest, BelowSystem8APullDownEndsTheLoadingOfTheFootersOldPage)
{
    // Below system 8 the grid has a load-more footer. The page the footer starts is delayed 600
    // ms, so the pull-down's reload overtakes it.
    setSystemVersion(QStringLiteral("7.1"));
    openFeed();
    store.route(QStringLiteral("/recom/product"),
                TestReply::json(success(QStringLiteral("result"), productPage(2000, 20))).delayed(600));
    const auto footer = grid().refreshFooter();
    ASSERT_TRUE(footer);
    footer->beginRefreshing();
    ASSERT_TRUE(waitForRequests(QStringLiteral("/recom/product")));
    pullDown();
    ASSERT_TRUE(settle());

    // The footer stops refreshing even though its own page was dropped, and the list stays at the
    // new feed's 20 products.
    EXPECT_FALSE(footer->isRefreshing());
    EXPECT_EQ(feed->products().size(), 20u);
    footer->beginRefreshing();
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{2, 2})) << "the footer pages the new list on";
    EXPECT_EQ(feed->products().size(), 40u);
}

TEST_F(RPHomeViewControllerPagingTest, AFailedNextPageIsShownAndAskedForAgain)
{
    openFeed();
    // A 500 HTML reply for the page shows one alert and leaves index at 2, so the same page is
    // asked for again.
    store.route(QStringLiteral("/recom/product"), TestReply::raw(500, "text/html", "<html>down</html>"));
    scrollToProduct(15);
    ASSERT_TRUE(settle());
    EXPECT_EQ(visibleAlerts().size(), 1u);
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(feed->index(), 2);
    EXPECT_EQ(feed->products().size(), 20u);

    store.route(QStringLiteral("/recom/product"), success(QStringLiteral("result"), productPage(2000, 20)));
    scrollToProduct(0);
    scrollToProduct(15);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{2, 2}));
    EXPECT_EQ(feed->products().size(), 40u);
}

// A page asked for before a pull-down belongs to the list the pull-down replaced. Its answer, arriving
// before the new feed, must neither take the list's place nor move the page count.
TEST_F(RPHomeViewControllerPagingTest, APageAnswerOfTheListBeforeAPullDownIsDropped)
{
    openFeed();
    // The page answers after 100 ms and the feed after 700 ms, so the old page lands while the
    // reload is still pending.
    store.route(QStringLiteral("/recom/product"),
                TestReply::json(success(QStringLiteral("result"), productPage(2000, 20))).delayed(100));
    FeedShape reloaded;
    reloaded.firstProductId = 5000;
    store.route(QStringLiteral("/home/v4"), TestReply::json(feedReply(reloaded)).delayed(700));

    scrollToProduct(15);
    ASSERT_TRUE(waitForRequests(QStringLiteral("/recom/product")));
    pullDown();
    // The old page has been handled once only the new feed's reply is still on its way.
    ASSERT_TRUE(pumpUntil([] { return platform::HttpClient::requestsInFlight() == 1; }));
    EXPECT_EQ(feed->products().size(), 20u);
    EXPECT_EQ(feed->products()[0]->productId, "1000");
    EXPECT_EQ(feed->index(), 1);
    // While the reload is pending, reaching row 15 asks for no page.
    scrollToProduct(15);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{2})) << "no page is asked for while the reload is under way";

    ASSERT_EQ(feed->products().size(), 20u);
    // The reloaded feed numbers its products from 5000.
    EXPECT_EQ(feed->products()[0]->productId, "5000");
    EXPECT_EQ(feed->index(), 2) << "the next page of the new list is page 2";
    scrollToProduct(15);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{2, 2}));
}

TEST_F(RPHomeViewControllerPagingTest, AnOldPageArrivingAfterTheNewFeedIsNotAppended)
{
    openFeed();
    // Here the old page is delayed 600 ms, so it arrives after the new feed and must not be
    // appended to the 5000-based list.
    store.route(QStringLiteral("/recom/product"),
                TestReply::json(success(QStringLiteral("result"), productPage(2000, 20))).delayed(600));
    FeedShape reloaded;
    reloaded.firstProductId = 5000;
    routeFeed(reloaded);

    scrollToProduct(15);
    pullDown();
    ASSERT_TRUE(settle());

    ASSERT_EQ(feed->products().size(), 20u);
    EXPECT_EQ(feed->products()[0]->productId, "5000");
    EXPECT_EQ(feed->index(), 2);
}

}  // namespace
