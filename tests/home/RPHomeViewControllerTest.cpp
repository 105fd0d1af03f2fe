/*
 * Tests the home feed controller end to end through HomeFeedFixture. openFeed shows the controller
 * with the /home/v4 reply routed on the fixture's store, and settle waits for requests in flight
 * to be answered. requestNewHomeInfo reruns the whole-feed request on a feed already shown. The
 * tests check request bodies, the six grid sections and their sizes, the bar and its cart badge,
 * the screens taps push and the analytics they log, and the HomeTab notification. They also check
 * the refresh on coming back, and that failed or malformed replies give an alert, an empty state
 * or empty sections without a crash.
 */
#include "home/RPHomeViewController.h"

#include <gtest/gtest.h>

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/RPSHopDateButton.h"
#include "ui/shared/Session.h"

#include "home/HomeFeedEmptyView.h"
#include "home/HomeFeedFixture.h"

using platform::IndexPath;
using platform::Value;

namespace {

class RPHomeViewControllerTest : public HomeFeedFixture {
protected:
    void SetUp() override
    {
        HomeFeedFixture::SetUp();
        CartBadge::followSession();  // as the app does at launch
    }
};

TEST_F(RPHomeViewControllerTest, FirstLoadAsksForTheWholeFeedOnceAndBuildsTheSixSections)
{
    // The stored userId and token are sent in the POST body, along with a non-empty tokenContent.
    platform::UserDefaults::standard().set(QStringLiteral("userId"), QStringLiteral("42"));
    platform::UserDefaults::standard().set(QStringLiteral("token"), QStringLiteral("tk"));
    openFeed();

    ASSERT_EQ(requestCount(QStringLiteral("/home/v4")), 1);
    const RecordedRequest whole = store.lastRequest(QStringLiteral("/home/v4"));
    EXPECT_EQ(whole.method, "POST");
    ASSERT_TRUE(whole.json);
    EXPECT_EQ((*whole.json)[QStringLiteral("userId")], Value("42"));
    EXPECT_EQ((*whole.json)[QStringLiteral("token")], Value("tk"));
    EXPECT_FALSE((*whole.json)[QStringLiteral("tokenContent")].text().isEmpty());
    // The first load also makes one GET to /fresh/product and none to /recom/product, since page 1
    // of the products comes with the feed.
    EXPECT_EQ(requestCount(QStringLiteral("/fresh/product")), 1);
    EXPECT_EQ(store.lastRequest(QStringLiteral("/fresh/product")).method, "GET");
    EXPECT_EQ(requestCount(QStringLiteral("/recom/product")), 0);
    EXPECT_EQ(feed->index(), 2) << "the next page asked for is page 2";

    // Deleted banners and catalogs are left out.
    EXPECT_EQ(feed->bannerContents().size(), 2u);
    EXPECT_EQ(feed->catalogContents().size(), 1u);
    EXPECT_EQ(feed->freshProductTitle(), QStringLiteral("限时闪购"));
    EXPECT_EQ(feed->products().size(), 20u);

    const double w = 375;
    // On a 375 × 667 screen the grid leaves 64 points at the top and 49 at the bottom: 667 − 64 −
    // 49 = 554 high.
    EXPECT_EQ(grid().frame(), QRectF(0, 64, w, 667 - 64 - 49));
    EXPECT_EQ(grid().numberOfSections(), 6);
    const int items[] = {1, 1, 1, 2, 1, 20};
    // For w = 375 the heights are 140.625, 100, 376.5, 376.5, 177.5 + 30 + 86.25 = 293.75, and 250
    // + 107 = 357.
    const double heights[] = {w * 0.375,      100, w / 2 + 189, w / 2 + 189, (w - 20) / 2 + 30 + (w - 30) / 4,
                              w * 2 / 3 + 107};
    const double tops[] = {0, 0, 10, 0, 10, 10};
    // These are the line spacing and top inset of each section; the 10-point gap between product
    // rows is then checked on the laid-out frames.
    const double spacings[] = {0.01, 0.01, 10, 0.01, 20, 10};
    for (int section = 0; section < 6; ++section) {
        SCOPED_TRACE(section);
        EXPECT_EQ(grid().numberOfItems(section), items[section]);
        EXPECT_EQ(feed->sizeForItem(grid(), IndexPath{section, 0}), QSizeF(w, heights[section]));
        EXPECT_EQ(feed->insetForSection(grid(), section).top, tops[section]);
        EXPECT_EQ(feed->minimumLineSpacing(grid(), section), spacings[section]);
    }
    EXPECT_EQ(grid().frameForItem(IndexPath{5, 1}).top() - grid().frameForItem(IndexPath{5, 0}).bottom(), 10);
    EXPECT_TRUE(grid().refreshHeader());
    EXPECT_FALSE(grid().refreshFooter()) << "the load-more footer is for systems below 8 only";
    EXPECT_EQ(analytics(), QStringList{QStringLiteral("pageBegin:MainView")});
}

TEST_F(RPHomeViewControllerTest, BarCarriesSearchLogoAndCartButton)
{
    // On a 320-wide device the 120-wide logo at x 100 is centred (100 + 120 + 100 = 320), and the
    // cart button sits 43 from the right edge, at 277.
    useDevice320x568();
    platform::UserDefaults::standard().set(QStringLiteral("productCounts"), QStringLiteral("3"));
    openFeed();

    ASSERT_TRUE(feed->leftItem);
    EXPECT_FALSE(feed->leftItem->currentImage().isNull()) << "搜索new2";
    ASSERT_TRUE(feed->imageView);
    EXPECT_EQ(feed->imageView->frame(), QRectF(100, 30, 120, 25));
    EXPECT_FALSE(feed->imageView->image().isNull()) << "如梵百货6";
    ASSERT_TRUE(feed->btn());
    EXPECT_EQ(feed->btn()->superview(), feed->customNav.get());
    EXPECT_EQ(feed->btn()->frame(), QRectF(320 - 43, 30, 34, 30));
    // The cart button lives in customNav, holds the feed as its superVC and shows the stored count
    // of 3.
    EXPECT_EQ(feed->btn()->superVC(), feed);
    EXPECT_EQ(feed->btn()->countLabel()->text(), "3");
}

TEST_F(RPHomeViewControllerTest, WhileTheFeedIsShownTheBadgeFollowsALogOutToTheDevicesCart)
{
    platform::UserDefaults::standard().set(QStringLiteral("productCounts"), QStringLiteral("5"));
    openFeed();
    ASSERT_EQ(feed->btn()->countLabel()->text(), "5");
    // After log-out the badge first hides, then shows the count of 3 that the cart list reply
    // reports for the device.
    store.route(
        QStringLiteral("/cart/order/list"),
        Value::Object{
            {"status", 0}, {"productCounts", 3}, {"result", Value::Array{Value::Object{{"status", 0}}}}});

    Session::logOut();
    EXPECT_TRUE(feed->btn()->countLabel()->isHidden()) << "the log-out's count";
    ASSERT_TRUE(settle());
    EXPECT_FALSE(feed->btn()->countLabel()->isHidden());
    EXPECT_EQ(feed->btn()->countLabel()->text(), "3") << "the device's cart";
}

TEST_F(RPHomeViewControllerTest, ActivityRowShowsOnlyForAnIntegerValueOfOne)
{
    struct Case {
        Value isActivity;
        int items;
    };
    // The row shows for 1 as a number or as text, including "01"; 0, "0", a missing value, 2 and
    // null each give one item.
    const Case cases[] = {{1, 2},   {"1", 2},     {"01", 2}, {0, 1},
                          {"0", 1}, {Value(), 1}, {2, 1},    {Value::null(), 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.isActivity.toJson().toStdString());
        FeedShape shape;
        shape.isActivity = c.isActivity;
        routeFeed(shape);
        // The first case opens the feed; later cases reload it in place.
        if (!feed) {
            openFeed();
        } else {
            feed->requestNewHomeInfo();
            ASSERT_TRUE(settle());
        }
        EXPECT_EQ(grid().numberOfItems(RPHomeViewController::Catalogs), c.items);
    }
}

TEST_F(RPHomeViewControllerTest, TapsOpenTheirScreensAndCountInTheAnalytics)
{
    routeFeed(withProducts(60));
    openFeed();

    scrollToProduct(0);
    const auto card = grid().cellForItem(IndexPath{RPHomeViewController::Products, 0});
    ASSERT_TRUE(card);
    ASSERT_TRUE(tap(card.get()));
    advance(0.4);
    auto detail = std::dynamic_pointer_cast<RPProductDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), "1000");
    EXPECT_FALSE(detail->isFlash());
    navigation->popViewController(false);

    // Rows from 50 on open their product but are not counted one by one.
    scrollToProduct(50);
    ASSERT_TRUE(tap(grid().cellForItem(IndexPath{RPHomeViewController::Products, 50}).get()));
    advance(0.4);
    detail = std::dynamic_pointer_cast<RPProductDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), "1050");
    navigation->popViewController(false);

    // leftItem opens the search screen.
    ASSERT_TRUE(tap(feed->leftItem.get()));
    advance(0.4);
    EXPECT_TRUE(std::dynamic_pointer_cast<RPSearchShopViewController>(navigation->topViewController()));
    navigation->popViewController(false);

    ASSERT_TRUE(tap(feed->btn().get()));
    advance(0.4);
    const auto cart =
        std::dynamic_pointer_cast<RPNetworkShopCarViewController>(navigation->topViewController());
    ASSERT_TRUE(cart);
    // The cart opens with shopTabar 0 and hides the bottom bar.
    EXPECT_EQ(cart->shopTabar(), 0);
    EXPECT_TRUE(cart->hidesBottomBarWhenPushed());

    // Once page-begin entries are dropped, the row-0 tap, the search and the cart each log one
    // event, and the row-50 tap logs none.
    QStringList events = analytics();
    events.removeIf([](const QString &name) { return name.startsWith(QLatin1String("pageBegin:")); });
    EXPECT_EQ(events, (QStringList{QStringLiteral("New_Home_recommendedProduct_1"),
                                   QStringLiteral("Edited_Tag"), QStringLiteral("Main_shoppingcart")}));
}

TEST_F(RPHomeViewControllerTest, ComingBackRefreshesTheBadgeAndTheFlashClock)
{
    openFeed();
    ASSERT_TRUE(tap(feed->btn().get()));
    advance(0.4);
    // A stored count of 250 is expected to show as "...", and the clock route of 30 is answered on
    // the way back.
    platform::UserDefaults::standard().set(QStringLiteral("productCounts"), QStringLiteral("250"));
    routeClock(30);
    navigation->popViewController(false);
    ASSERT_TRUE(settle());

    EXPECT_FALSE(feed->btn()->countLabel()->isHidden());
    EXPECT_EQ(feed->btn()->countLabel()->text(), "...");
    // Coming back asks /fresh/product a second time and logs the page's begin again.
    EXPECT_EQ(requestCount(QStringLiteral("/fresh/product")), 2);
    EXPECT_EQ(feed->tempTime(), 30) << "the clock's answer restarts the countdown";
    EXPECT_TRUE(feed->myTimer());
    EXPECT_EQ(analytics().count(QStringLiteral("pageBegin:MainView")), 2);
}

TEST_F(RPHomeViewControllerTest, HomeTabScrollsBackToTheTop)
{
    platform::NotificationCenter &center = platform::NotificationCenter::defaultCenter();
    // The feed reply is delayed 300 ms, so the first HomeTab post arrives before the grid exists.
    store.route(QStringLiteral("/home/v4"), TestReply::json(feedReply(FeedShape{})).delayed(300));
    navigation = std::dynamic_pointer_cast<platform::NavigationController>(
        platform::Storyboard::instantiate(QStringLiteral("Home"), QStringLiteral("Home")));
    feed = std::dynamic_pointer_cast<RPHomeViewController>(navigation->viewControllers().front());
    show(navigation);
    ASSERT_FALSE(feed->colletionView());
    center.post(QStringLiteral("HomeTab"), QStringLiteral("0"));  // before the first answer: nothing to do
    ASSERT_TRUE(settle());

    scrollToProduct(10);
    const QPointF scrolled = grid().contentOffset();
    ASSERT_GT(scrolled.y(), 1000);
    center.post(QStringLiteral("HomeTab"), QStringLiteral("1"));
    advance(0.5);
    EXPECT_EQ(grid().contentOffset(), scrolled) << "only the home tab's own object scrolls the feed";

    // Object "0" scrolls the grid to offset 0 and selects item {0, 0} without pushing a screen.
    center.post(QStringLiteral("HomeTab"), QStringLiteral("0"));
    advance(0.5);
    EXPECT_EQ(grid().contentOffset(), QPointF(0, 0));
    EXPECT_EQ(grid().indexPathForSelectedItem(), (IndexPath{0, 0}));
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "selecting the banner this way opens nothing";
}

// Replies a server should not send: none of them may crash the feed, and a reply the envelope refuses
// is shown to the shopper.
TEST_F(RPHomeViewControllerTest, MalformedFeedRepliesGiveAnAlertOrEmptySectionsButNoCrash)
{
    struct Case {
        const char *name;
        TestReply reply;
        bool alert;
        int products;
    };
    // Numbers sent as text, including status "0" and the flag "1", still make a good reply holding
    // one product.
    const Value numbersAsText = Value::Object{
        {QStringLiteral("status"), "0"},
        {QStringLiteral("ISACTITY"), "1"},
        {QStringLiteral("currentTime"), QString::number(kServerNow)},
        {QStringLiteral("bannerList"), Value::Array{Value::Object{{QStringLiteral("isDeleted"), "0"}}}},
        {QStringLiteral("catalogList"), Value::Array{Value::Object{{QStringLiteral("isDeleted"), "0"}}}},
        {QStringLiteral("freshProduct"),
         Value::Array{Value::Object{{QStringLiteral("flashEndTime"), QString::number(kServerNow + 5000)},
                                    {QStringLiteral("marketPrice"), "12"}}}},
        {QStringLiteral("productList"), Value::Array{Value::Object{{QStringLiteral("productId"), "7"}}}},
    };
    // Explicit nulls for every list and value count as empty, and no alert is shown.
    const Value nulls = Value::Object{
        {QStringLiteral("status"), 0},
        {QStringLiteral("ISACTITY"), nullptr},
        {QStringLiteral("bannerList"), nullptr},
        {QStringLiteral("catalogList"), nullptr},
        {QStringLiteral("freshProduct"), nullptr},
        {QStringLiteral("recomThList"), nullptr},
        {QStringLiteral("thPriceList"), nullptr},
        {QStringLiteral("productList"), nullptr},
        {QStringLiteral("currentTime"), nullptr},
        {QStringLiteral("freshProductTitle"), nullptr},
    };
    // These lists hold items of the wrong kind; the four non-object productList entries still give
    // four products.
    const Value wrongItems = Value::Object{
        {QStringLiteral("status"), 0},
        {QStringLiteral("bannerList"), "banners"},
        {QStringLiteral("catalogList"), Value::Object{{QStringLiteral("a"), 1}}},
        {QStringLiteral("freshProduct"), Value::Array{nullptr, 3}},
        {QStringLiteral("recomThList"),
         Value::Array{nullptr, Value::Object{{QStringLiteral("productList"), 5}}}},
        {QStringLiteral("thPriceList"), Value::Array{"x", "y", "z", "w"}},
        {QStringLiteral("productList"), Value::Array{nullptr, "text", 12, Value::Array{}}},
    };
    // Only a top level that is not an object, a non-JSON error page or a nonzero status raises an
    // alert; every other case gives none.
    const Case cases[] = {
        {"missing lists", TestReply::json(Value::Object{{QStringLiteral("status"), 0}}), false, 0},
        {"nulls", TestReply::json(nulls), false, 0},
        {"numbers as text", TestReply::json(numbersAsText), false, 1},
        {"items of the wrong kind", TestReply::json(wrongItems), false, 4},
        {"a list at the top", TestReply::json(Value::Array{1, 2}), true, 0},
        {"a text at the top", TestReply::raw(200, "application/json", "\"ok\""), true, 0},
        {"an HTML error page", TestReply::raw(502, "text/html", "<html>bad gateway</html>"), true, 0},
        {"a refusal",
         TestReply::json(Value::Object{{QStringLiteral("status"), 3},
                                       {QStringLiteral("errorInfo"), QStringLiteral("系统繁忙")}}),
         true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store.route(QStringLiteral("/home/v4"), c.reply);
        if (!feed) {
            openFeed();
        } else {
            feed->requestNewHomeInfo();
            ASSERT_TRUE(settle());
        }
        ASSERT_TRUE(feed->colletionView()) << "the feed is built even when its answer is unusable";
        // An alert shows the reply's reason with no title and is closed with 确认 before the next
        // case runs.
        EXPECT_EQ(visibleAlerts().size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_FALSE(alertMessages().front().isEmpty());
            EXPECT_TRUE(visibleAlerts().front()->title().isEmpty());
            EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
            advance(0.3);
        } else {
            EXPECT_EQ(int(feed->products().size()), c.products);
        }
        // Every section can be shown.
        grid().reloadData();
        for (int section = 0; section < grid().numberOfSections(); ++section) {
            for (int row = 0; row < grid().numberOfItems(section); ++row) {
                grid().scrollToItem(IndexPath{section, row}, platform::CollectionView::ScrollPosition::Top,
                                    false);
                window().layoutIfNeeded();
                EXPECT_TRUE(grid().cellForItem(IndexPath{section, row}));
            }
        }
        grid().setContentOffset(QPointF(0, 0));
    }
}

TEST_F(RPHomeViewControllerTest, BelowSystem8TheFooterLoadsMoreAndSaysWhenThereIsNoMore)
{
    setSystemVersion(QStringLiteral("7.1"));
    // Two pages are served: the footer's first load gets page 2, and its second gets an empty page
    // 3 and switches to NoMoreData.
    recommendedPages = 2;
    openFeed();
    const auto footer = grid().refreshFooter();
    ASSERT_TRUE(footer);

    footer->beginRefreshing();
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{2}));
    EXPECT_EQ(feed->products().size(), 40u);
    EXPECT_FALSE(footer->isRefreshing());

    footer->beginRefreshing();
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{2, 3}));
    EXPECT_EQ(footer->state(), platform::RefreshControl::State::NoMoreData);
    EXPECT_TRUE(feed->isFinished());
}

// A feed that has never loaded shows a plain empty state with a way to retry, not blocks without
// content that still answer taps; a feed that has loaded keeps what it shows when a reload fails.
TEST_F(RPHomeViewControllerTest, AFirstLoadThatFailsShowsTheEmptyStateUntilAPullDownLoadsTheFeed)
{
    // A 502 HTML reply on the first load shows an alert, puts emptyView over the grid's bounds and
    // builds no sections.
    store.route(QStringLiteral("/home/v4"), TestReply::raw(502, "text/html", "<html>bad gateway</html>"));
    openFeed();
    EXPECT_EQ(visibleAlerts().size(), 1u);
    ASSERT_TRUE(feed->emptyView());
    EXPECT_EQ(grid().numberOfSections(), 0) << "no blocks without a feed";
    EXPECT_EQ(feed->emptyView()->frame(), grid().bounds());
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    advance(0.3);
    screenshot(QStringLiteral("RPHomeViewController-not-loaded"));

    routeFeed(FeedShape{});
    // Dragging the empty view three header heights down acts as a pull-down and sends a second
    // /home/v4 request. Success removes emptyView and builds every section.
    drag(feed->emptyView().get(), QPointF(0, 3 * platform::RefreshHeader::kHeight));
    ASSERT_TRUE(waitForRequests(QStringLiteral("/home/v4"), 2)) << "the pull-down on the empty grid retries";
    ASSERT_TRUE(settle());
    EXPECT_FALSE(feed->emptyView());
    EXPECT_EQ(grid().numberOfSections(), int(RPHomeViewController::SectionCount));
    EXPECT_EQ(feed->products().size(), 20u);

    // A later failure shows an alert but keeps the loaded 20 products and adds no empty view.
    store.route(QStringLiteral("/home/v4"), TestReply::raw(502, "text/html", "<html>bad gateway</html>"));
    feed->requestNewHomeInfo();
    ASSERT_TRUE(settle());
    EXPECT_EQ(visibleAlerts().size(), 1u);
    EXPECT_FALSE(feed->emptyView()) << "a failed reload keeps the feed shown";
    EXPECT_EQ(feed->products().size(), 20u);
}

}  // namespace
