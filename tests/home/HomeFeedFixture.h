/*
 * A fixture for home feed screen tests against the test store. SetUp registers the scenes and
 * routes three store paths with default replies. A test may then re-route them with routeFeed or
 * routeClock, or change recommendedPages, before openFeed instantiates the Home navigation scene,
 * shows it and waits for its replies. The static builders compose reply JSON: success wraps a
 * value with status 0, and product, productPage and theme make items. feedReply assembles a whole
 * /home/v4 reply from a FeedShape. TearDown requires outstanding replies to have arrived.
 */
#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <memory>
#include <optional>

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include "cart/RPNetworkShopCarViewController.h"
#include "home/RPHomeViewController.h"
#include "product/RPProductDetailViewController.h"
#include "search/RPSearchShopViewController.h"

#include "support/AnalyticsLog.h"
#include "support/ScreenTestBase.h"

// The home feed in its tab's navigation controller, against the test store: `/home/v4` answers a feed
// built from `feed`, `/recom/product` answers pages of 20 until `recommendedPages`, and
// `/fresh/product` answers the sale in `clockFlashSeconds` (none by default).
class HomeFeedFixture : public ScreenTestBase {
protected:
    // The server's clock in every reply, in milliseconds.
    static constexpr qint64 kServerNow = 1'700'000'000'000;

    // The default shape is 20 products from id 1000, no sale, two recommended themes and ISACTITY
    // 0. saleOf, withProducts and withThemes each change one field from these defaults.
    struct FeedShape {
        int products = 20;
        int firstProductId = 1000;
        std::optional<double> flashSeconds;  // the sale's time left; no sale when empty
        int themes = 2;
        platform::Value isActivity = 0;
    };

    static FeedShape saleOf(std::optional<double> seconds)
    {
        FeedShape shape;
        shape.flashSeconds = seconds;
        return shape;
    }
    static FeedShape withProducts(int products)
    {
        FeedShape shape;
        shape.products = products;
        return shape;
    }
    static FeedShape withThemes(int themes)
    {
        FeedShape shape;
        shape.themes = themes;
        return shape;
    }

    void SetUp() override
    {
        ScreenTestBase::SetUp();
        RPHomeViewController::registerScene();
        RPProductDetailViewController::registerScene();
        RPSearchShopViewController::registerScene();
        RPNetworkShopCarViewController::registerScene();
        routeFeed(FeedShape{});
        routeClock(std::nullopt);
        // The page comes from the request's currentPage, or 0 when the request has no JSON. Pages
        // up to recommendedPages get 20 products with ids from page * 1000, so page 2 gives 2000
        // to 2019. Later pages get an empty array.
        store.route(QStringLiteral("/recom/product"), [this](const RecordedRequest &request) {
            const qint64 page = request.json ? (*request.json)[QStringLiteral("currentPage")].intValue() : 0;
            // recommendedPages is read at each request, so a test can change it after SetUp.
            return TestReply::json(success(QStringLiteral("result"), page <= recommendedPages
                                                                         ? productPage(page * 1000, 20)
                                                                         : Value::Array{}));
        });
    }

    void TearDown() override
    {
        // Checked only when a feed was opened. A false settle means some reply the feed asked for
        // was still outstanding.
        if (feed) {
            EXPECT_TRUE(settle()) << "every reply the feed waits for arrives within the test";
        }
        navigation.reset();
        feed.reset();
        ScreenTestBase::TearDown();
    }

    using Value = platform::Value;

    static Value success(const QString &key, Value value)
    {
        // Status 0 is the success status that HomeCalls replies are judged by.
        Value reply = Value::Object{{QStringLiteral("status"), 0}};
        reply.insert(key, std::move(value));
        return reply;
    }

    static Value product(int id)
    {
        return Value::Object{{QStringLiteral("productId"), id},
                             {QStringLiteral("title"), QStringLiteral("素野 纯棉T恤 %1").arg(id)},
                             {QStringLiteral("marketPrice"), QStringLiteral("59.00")},
                             {QStringLiteral("basePrice"), QStringLiteral("118.00")},
                             {QStringLiteral("recommend"), QStringLiteral("经典版型不挑身材")},
                             {QStringLiteral("praiseCount"), 36}};
    }

    static Value productPage(int firstId, int count)
    {
        Value::Array items;
        for (int i = 0; i < count; ++i) items.push_back(product(firstId + i));
        return items;
    }

    // `freshProduct` and `currentTime` of a sale with `seconds` left.
    static void insertFlashSale(Value &reply, std::optional<double> seconds)
    {
        // currentTime goes in even without a sale, and freshProduct is then an empty array.
        reply.insert(QStringLiteral("currentTime"), kServerNow);
        Value::Array items;
        if (seconds) {
            Value item = product(9001);
            item.insert(QStringLiteral("flashPrice"), QStringLiteral("29.00"));
            item.insert(QStringLiteral("flashBuyMax"), 5);
            // For example, 90.5 s left gives an end time of 1'700'000'090'500. The cast drops
            // fractions of a millisecond.
            item.insert(QStringLiteral("flashEndTime"), kServerNow + qint64(*seconds * 1000));
            items.push_back(item);
        }
        reply.insert(QStringLiteral("freshProduct"), items);
    }

    static Value theme(int id)
    {
        // Each theme carries three products with ids from id * 100, so theme 51 holds 5100 to
        // 5102.
        return Value::Object{{QStringLiteral("title"), QStringLiteral("主题 %1").arg(id)},
                             {QStringLiteral("recommend"), QStringLiteral("好物推荐")},
                             {QStringLiteral("themeId"), id},
                             {QStringLiteral("productList"), productPage(id * 100, 3)}};
    }

    static Value feedReply(const FeedShape &shape)
    {
        Value reply = Value::Object{{QStringLiteral("status"), 0}};
        reply.insert(QStringLiteral("ISACTITY"), shape.isActivity);
        // One banner and one catalog carry isDeleted 1, so the reply holds deleted entries
        // alongside live ones.
        reply.insert(
            QStringLiteral("bannerList"),
            Value::Array{Value::Object{{QStringLiteral("type"), 2}, {QStringLiteral("isDeleted"), 0}},
                         Value::Object{{QStringLiteral("type"), 1}, {QStringLiteral("isDeleted"), 0}},
                         Value::Object{{QStringLiteral("type"), 1}, {QStringLiteral("isDeleted"), 1}}});
        reply.insert(QStringLiteral("catalogList"),
                     Value::Array{Value::Object{{QStringLiteral("catalogId"), "101"},
                                                {QStringLiteral("catalogName"), QStringLiteral("服饰")},
                                                {QStringLiteral("isDeleted"), 0}},
                                  Value::Object{{QStringLiteral("catalogId"), "109"},
                                                {QStringLiteral("catalogName"), QStringLiteral("家电")},
                                                {QStringLiteral("isDeleted"), 1}}});
        reply.insert(QStringLiteral("freshProductTitle"), QStringLiteral("限时闪购"));
        reply.insert(QStringLiteral("freshProductRecommend"), QStringLiteral("每天十点准时开抢"));
        insertFlashSale(reply, shape.flashSeconds);
        Value::Array themes;
        for (int i = 0; i < shape.themes; ++i) themes.push_back(theme(i + 1));
        reply.insert(QStringLiteral("recomThList"), themes);
        // There are always three price themes, 51 to 53, whatever shape.themes says.
        reply.insert(QStringLiteral("thPriceList"), Value::Array{theme(51), theme(52), theme(53)});
        reply.insert(QStringLiteral("productList"), productPage(shape.firstProductId, shape.products));
        return reply;
    }

    // The reply is built at this call, so a later change to the shape does not reach it. Call this
    // again to re-route.
    void routeFeed(const FeedShape &shape) { store.route(QStringLiteral("/home/v4"), feedReply(shape)); }
    void routeClock(std::optional<double> seconds)
    {
        Value reply = Value::Object{{QStringLiteral("status"), 0}};
        insertFlashSale(reply, seconds);
        store.route(QStringLiteral("/fresh/product"), reply);
    }

    // Shows the home tab's root scene and waits for the feed's first answers.
    void openFeed()
    {
        // The Home scene must be a NavigationController whose first controller is
        // RPHomeViewController. The ASSERTs stop the test otherwise.
        navigation = std::dynamic_pointer_cast<platform::NavigationController>(
            platform::Storyboard::instantiate(QStringLiteral("Home"), QStringLiteral("Home")));
        ASSERT_TRUE(navigation);
        feed = std::dynamic_pointer_cast<RPHomeViewController>(navigation->viewControllers().front());
        ASSERT_TRUE(feed);
        show(navigation);
        // Waits for the requests the feed sends when it is first shown.
        ASSERT_TRUE(settle());
    }

    platform::CollectionView &grid() const { return *feed->colletionView(); }

    // Brings the recommended product `row` to the top of the grid, as a scroll of the shopper would.
    void scrollToProduct(int row)
    {
        // Scrolls without animation so the offset applies at once, then lays out the window so the
        // grid reflects it before the test checks.
        grid().scrollToItem(platform::IndexPath{RPHomeViewController::Products, row},
                            platform::CollectionView::ScrollPosition::Top, false);
        window().layoutIfNeeded();
    }

    // The `currentPage` of every next-page request so far.
    std::vector<qint64> askedPages() const
    {
        std::vector<qint64> pages;
        for (const RecordedRequest &request : store.requests(QStringLiteral("/recom/product"))) {
            // A request without JSON is recorded as -1, so it stays distinct from a real page 0.
            pages.push_back(request.json ? (*request.json)[QStringLiteral("currentPage")].intValue() : -1);
        }
        return pages;
    }

    static QStringList analytics() { return recordedAnalytics(); }

    // Three recommended pages are answered by default.
    int recommendedPages = 3;
    std::shared_ptr<platform::NavigationController> navigation;
    std::shared_ptr<RPHomeViewController> feed;
};
