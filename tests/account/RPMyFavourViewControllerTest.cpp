/*
 * Tests for the favourites screen, which has a paged product grid fed by /praiseProducts/v3 and a
 * reports table fed by /praiseNews, side by side in a horizontal scroll view. The detail scenes it
 * opens are replaced by SceneStub, so a tap is checked by the type of the new top screen and by
 * the inputs the stub received. product, report and ok build reply payloads. serveProducts routes
 * a handler that answers each page by its number. open pushes the screen and waits for its first
 * replies. waitAfter runs an action and waits for exactly one more request on a path plus its
 * replies, so paging can be checked one step at a time.
 */
#include "account/RPMyFavourViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"

#include "ui/base/RPPromptView.h"

#include "ui/shared/RPMyWaresCollectionViewCell.h"
#include "ui/shared/scenes/ProductDetailScene.h"
#include "ui/shared/scenes/ReportDetailScene.h"
#include "ui/shared/scenes/ReportProductScene.h"

#include "account/AccountFixture.h"
#include "account/RPMyNewsDailyTableView.h"
#include "account/RPMyWaresCollectionView.h"

#include "support/SceneStub.h"

using platform::IndexPath;
using platform::Value;

namespace {

// Prices default to strings and isFlash to 0. Tests pass odd values (null, "abc", "1") to exercise
// the cell's parsing.
Value product(int id, const Value &marketPrice = "19.90", const Value &basePrice = "29.00",
              const Value &isFlash = 0)
{
    return Value::Object{{QStringLiteral("productId"), id},
                         {QStringLiteral("title"), QStringLiteral("好物%1").arg(id)},
                         {QStringLiteral("marketPrice"), marketPrice},
                         {QStringLiteral("basePrice"), basePrice},
                         {QStringLiteral("isFlash"), isFlash},
                         {QStringLiteral("imageUrl"), QString()}};
}

// dailyId is sent as a string. The tab test shows that type 1 opens the product report, while 0
// and null open the plain report.
Value report(int id, const Value &type)
{
    return Value::Object{{QStringLiteral("dailyId"), QString::number(id)},
                         {QStringLiteral("title"), QStringLiteral("日报%1").arg(id)},
                         {QStringLiteral("type"), type},
                         {QStringLiteral("bgImg"), QString()}};
}

Value ok(const Value::Array &items)
{
    return Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), items}};
}

class FavouritesScreenTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        // The real screen is registered, and stubs are registered for every scene it can open, so
        // no real detail screen is built.
        RPMyFavourViewController::registerScene();
        SceneStub<ProductDetailScene>::registerStub();
        SceneStub<ReportDetailScene>::registerStub();
        SceneStub<ReportProductScene>::registerStub();
        // Page 1 has 20 products, page 2 has 3, and every later page is empty.
        serveProducts({20, 3});
        store.route(QStringLiteral("/praiseNews"),
                    ok({report(1, 1), report(2, 0), report(3, Value::null())}));
    }

    // Answers page N with `sizes[N - 1]` products (none past the end).
    void serveProducts(std::vector<int> sizes)
    {
        // The handler reads currentPage from each request body. With {20, 3}, page 1 yields ids
        // 100 to 119, page 2 yields 200 to 202, and page 3 yields nothing.
        store.route(QStringLiteral("/praiseProducts/v3"), [sizes](const RecordedRequest &request) {
            const int number = int((*request.json)[QStringLiteral("currentPage")].intValue());
            Value::Array items;
            // Pages below 1 or past the end get an empty list instead of indexing outside sizes.
            const int count = number >= 1 && number <= int(sizes.size()) ? sizes[size_t(number - 1)] : 0;
            for (int i = 0; i < count; ++i) items.push_back(product(number * 100 + i));
            return TestReply::json(ok(items));
        });
    }

    std::shared_ptr<RPMyFavourViewController> open()
    {
        auto screen = push<RPMyFavourViewController>(QStringLiteral("RPMyFavourViewController"));
        // EXPECT rather than ASSERT is used here, because gtest's ASSERT macros can only be used
        // in functions returning void.
        EXPECT_TRUE(waitForReplies());
        settle();
        return screen;
    }

    void waitAfter(const QString &path, const std::function<void()> &action)
    {
        // The count is taken before the action, so the wait is satisfied only by the request that
        // the action itself causes.
        const int before = int(store.requests(path).size());
        action();
        ASSERT_TRUE(waitForRequests(path, before + 1));
        ASSERT_TRUE(waitForReplies());
    }
};

TEST_F(FavouritesScreenTest, AGuestAsksWithoutASessionAndProductsPageOnUntilAnEmptyPage)
{
    const auto screen = open();
    const Value asked = *store.lastRequest(QStringLiteral("/praiseProducts/v3")).json;
    // With no session the request still goes out, with an empty token, userId "0", a non-empty
    // tokenContent and a page size of "20" sent as a string.
    EXPECT_EQ(asked[QStringLiteral("token")], Value(""));
    EXPECT_EQ(asked[QStringLiteral("userId")], Value("0"));
    EXPECT_FALSE(asked[QStringLiteral("tokenContent")].text().isEmpty());
    EXPECT_EQ(asked[QStringLiteral("number")], Value("20"));

    RPMyWaresCollectionView &wares = *screen->waresCollView;
    EXPECT_EQ(wares.waresCollectionView->numberOfItems(0), 20);
    // up() asks for the next page. The second page appends 3 items to the 20.
    waitAfter(QStringLiteral("/praiseProducts/v3"), [&] { wares.up(); });
    EXPECT_EQ(wares.waresCollectionView->numberOfItems(0), 23);
    waitAfter(QStringLiteral("/praiseProducts/v3"), [&] { wares.up(); });
    EXPECT_EQ(wares.waresCollectionView->numberOfItems(0), 23) << "an empty page leaves the list";
    EXPECT_EQ(wares.waresCollectionView->refreshFooter()->state(),
              platform::RefreshControl::State::NoMoreData);
    // Once the footer reports NoMoreData, up() sends nothing, so the request count stays at three.
    wares.up();
    EXPECT_EQ(store.requests(QStringLiteral("/praiseProducts/v3")).size(), 3u) << "no page after the last";

    // down() reloads from page 1 and resets the footer to Idle.
    waitAfter(QStringLiteral("/praiseProducts/v3"), [&] { wares.down(); });
    EXPECT_EQ(wares.waresCollectionView->numberOfItems(0), 20) << "a pull starts again";
    EXPECT_EQ(wares.waresCollectionView->refreshFooter()->state(), platform::RefreshControl::State::Idle);

    // A failed page says so and keeps the list; the reports' list says nothing.
    store.route(
        QStringLiteral("/praiseProducts/v3"),
        Value::Object{{QStringLiteral("status"), 3}, {QStringLiteral("errorInfo"), QStringLiteral("忙")}});
    store.route(QStringLiteral("/praiseNews"), TestReply::raw(500, "text/plain", "down"));
    // viewWillAppear reloads both lists. The product error is shown as an alert with its
    // errorInfo, while the 500 on reports shows nothing, and both lists keep their old rows.
    waitAfter(QStringLiteral("/praiseNews"), [&] { screen->viewWillAppear(false); });
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("忙")});
    EXPECT_EQ(wares.waresCollectionView->numberOfItems(0), 20);
    EXPECT_EQ(screen->newsDailyTabelView->dailyTabelView->numberOfRows(0), 3);
}

TEST_F(FavouritesScreenTest, CardsShowPricesWithTwoDecimalsAndOpenTheProduct)
{
    serveProducts({});
    store.route(QStringLiteral("/praiseProducts/v3"),
                ok({product(1, "12.5", "abc", "1"), product(2, Value::null(), "8", Value::null())}));
    const auto screen = open();
    platform::CollectionView &grid = *screen->waresCollView->waresCollectionView;
    const auto card = [&](int item) {
        return std::static_pointer_cast<RPMyWaresCollectionViewCell>(grid.cellForItem(IndexPath{0, item}));
    };
    // "12.5" is shown as "¥12.50". The unparsable base price "abc" becomes "0.00" without the
    // currency sign, and a null market price becomes "¥0.00".
    EXPECT_EQ(card(0)->priceLbl()->text(), "¥12.50");
    EXPECT_EQ(card(0)->basePriceLbl()->text(), "0.00");
    EXPECT_EQ(card(1)->priceLbl()->text(), "¥0.00");
    EXPECT_EQ(card(0)->basePriceLbl()->left(), card(0)->priceLbl()->width() + 20);
    // Each cell is (375 - 25) / 2 - 2 = 173 points wide and 173 + 108 = 281 points high.
    EXPECT_EQ(grid.frameForItem(IndexPath{0, 0}).size(),
              QSizeF((375 - 25) / 2.0 - 2, (375 - 25) / 2.0 - 2 + 108));

    // isFlash "1" opens the detail with isFlash true, and null opens it with false.
    for (const auto &[item, flash] : {std::pair{0, true}, std::pair{1, false}}) {
        ASSERT_TRUE(tap(card(item).get()));
        settle();
        const auto detail = std::dynamic_pointer_cast<SceneStub<ProductDetailScene>>(top());
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->inputs->isFlash, flash);
        // Coming back makes the screen appear again, which requests again, so its replies are
        // awaited before the next tap.
        navigation->popToViewController(screen.get(), false);
        ASSERT_TRUE(waitForReplies());
        settle();
    }
}

TEST_F(FavouritesScreenTest, TabsAndSwipesShowEitherPageAndReportsOpenByType)
{
    const auto screen = open();
    EXPECT_FALSE(screen->leftBtn->isSelected());
    // The screen opens with leftBtn unselected and rightBtn selected. Tapping rightBtn flips both.
    EXPECT_TRUE(screen->rightBtn->isSelected());

    ASSERT_TRUE(tap(screen->rightBtn.get()));
    settle(0.5);
    EXPECT_EQ(screen->contentScrollView->contentOffset().x(), 375);
    // The page moves 375 points and the selection bar moves 187.5, half that distance.
    EXPECT_EQ(screen->selectView->left(), 375 / 2.0) << "the bar moves half as far";
    EXPECT_TRUE(screen->leftBtn->isSelected());
    EXPECT_FALSE(screen->rightBtn->isSelected());

    screen->contentScrollView->setContentOffset(QPointF(0, 0));
    // The delegate is called by hand, as the end of a swipe would call it, after the offset is
    // set.
    screen->scrollViewDidEndDecelerating(*screen->contentScrollView);
    EXPECT_FALSE(screen->leftBtn->isSelected());
    EXPECT_EQ(screen->selectView->left(), 0);

    platform::TableView &reports = *screen->newsDailyTabelView->dailyTabelView;
    // Each report row is 667 / 2.6 ≈ 256.5 points high, a fraction of the screen height.
    EXPECT_DOUBLE_EQ(reports.rectForRow(IndexPath{0, 0}).height(), 667 / 2.6);
    struct Case {
        int row;
        bool productReport;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}}) {
        SCOPED_TRACE(c.row);
        screen->newsDailyTabelView->didSelectRow(reports, IndexPath{0, c.row});
        settle();
        EXPECT_EQ(bool(std::dynamic_pointer_cast<SceneStub<ReportProductScene>>(top())), c.productReport);
        EXPECT_EQ(bool(std::dynamic_pointer_cast<SceneStub<ReportDetailScene>>(top())), !c.productReport);
        navigation->popToViewController(screen.get(), false);
        ASSERT_TRUE(waitForReplies());
        settle();
    }

    store.route(QStringLiteral("/praiseNews"), ok({}));
    serveProducts({});
    // With both lists empty, the reports table is hidden and both prompt views are shown.
    screen->viewWillAppear(false);
    ASSERT_TRUE(waitForReplies());
    EXPECT_TRUE(reports.isHidden());
    EXPECT_FALSE(screen->newsDailyTabelView->promptView->isHidden());
    EXPECT_FALSE(screen->waresCollView->promptView->isHidden());
}

}  // namespace
