/*
 * Drives RPSujectViewController through HomePageFixture, which serves canned replies per path,
 * pumps events with settle() and records request bodies and page numbers. Each test opens the page
 * for a scene: either a theme on kTheme or a price zone on kZone. It then checks what was sent,
 * how the header and grid are laid out, paging by scrolling, by pull-down and by footer, refused
 * replies shown as alerts, and taps that open a product. Products served by routeProducts have ids
 * counting from 1, so item n holds product n+1.
 */
#include "home/RPSujectViewController.h"

#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"

#include "home/HomePageFixture.h"
#include "home/RPSubjectHeadCollectionReusableView.h"

#include "support/Gestures.h"

namespace {

// A scene whose second field is true asks kTheme and one whose second field is false asks kZone,
// as the request-body test checks.
const QString kTheme = QStringLiteral("/theme/detail");
const QString kZone = QStringLiteral("/themeprice/detail");

class RPSujectViewControllerTest : public HomePageFixture {
protected:
    // One story of a reply's "result" array; its title plus a suffix becomes the header's
    // recommend line.
    static Value story(const QString &title, const QString &detail)
    {
        return Value::Object{{QStringLiteral("title"), title},
                             {QStringLiteral("description"), detail},
                             {QStringLiteral("recommend"), title + QStringLiteral("的口号")},
                             {QStringLiteral("imageUrlBig"), QString()}};
    }
    // The non-product part of a reply; 1264 in salesCounts surfaces in the header as "1264人在抢".
    static Value themeReply(Value::Array stories = {
                                story(QStringLiteral("春日出游穿搭"), QStringLiteral("出门好时候"))})
    {
        return Value::Object{{QStringLiteral("result"), std::move(stories)},
                             {QStringLiteral("salesCounts"), 1264}};
    }

    // The default scene is theme 201; settle() must succeed so the first page has arrived before
    // checks run.
    std::shared_ptr<RPSujectViewController> openTheme(const SujectScene &scene = {QStringLiteral("201"),
                                                                                  true})
    {
        auto page = open<RPSujectViewController>(scene);
        EXPECT_TRUE(settle());
        return page;
    }
};

TEST_F(RPSujectViewControllerTest, AThemeAndAPriceZoneAskForTheirOwnPaths)
{
    platform::UserDefaults::standard().set(QStringLiteral("token"), QStringLiteral("tk"));
    platform::UserDefaults::standard().set(QStringLiteral("userId"), QStringLiteral("42"));
    // Both paths serve three products, so each case gets an answer whichever path it asks.
    routeProducts(kTheme, 3, QStringLiteral("productList"), themeReply());
    routeProducts(kZone, 3, QStringLiteral("productList"), themeReply());
    struct Case {
        const char *name;
        SujectScene scene;
        QString path;
        Value plusPrice;
        Value plusAddPrice;
    };
    // The theme scene leaves both prices absent, and a price zone sends its scene's prices as
    // strings.
    for (const Case &c : {Case{"theme", {"201", true}, kTheme, Value(), Value()},
                          Case{"price zone", {"301", false, "9.90", "99.00"}, kZone, "9.90", "99.00"}}) {
        SCOPED_TRACE(c.name);
        openTheme(c.scene);
        // back() takes the newest body, so the second case is not confused with a call left over
        // from the first.
        const Value sent = bodies(c.path).back();
        EXPECT_EQ(sent[QStringLiteral("token")], Value("tk"));
        EXPECT_EQ(sent[QStringLiteral("userId")], Value("42"));
        EXPECT_EQ(sent[QStringLiteral("themeId")], Value(c.scene.themeId));
        EXPECT_EQ(sent[QStringLiteral("currentPage")], Value(1));
        // currentPage travels as a number while number travels as the string "20", the page size.
        EXPECT_TRUE(sent[QStringLiteral("currentPage")].isNumber());
        EXPECT_EQ(sent[QStringLiteral("number")], Value("20"));
        EXPECT_EQ(sent[QStringLiteral("plusPrice")], c.plusPrice);
        EXPECT_EQ(sent[QStringLiteral("plusAddPrice")], c.plusAddPrice);
        // Popping back to the root lets the next case open a fresh page.
        navigation->popToRootViewController(false);
    }
}

TEST_F(RPSujectViewControllerTest, TheHeaderShowsTheLastStoryAndThePriceZoneHasNone)
{
    // With two stories the title and header come from the last one, not the first.
    routeProducts(
        kTheme, 3, QStringLiteral("productList"),
        themeReply({story(QStringLiteral("旧专题"), QStringLiteral("旧的")),
                    story(QStringLiteral("春日出游穿搭"), QStringLiteral("春暖花开，正是出门的好时候。"))}));
    const auto theme = openTheme();
    EXPECT_EQ(theme->titleLbl->text(), QStringLiteral("春日出游穿搭"));
    platform::CollectionView &grid = *theme->collectView();
    // The grid starts 64 points down a 375 by 667 screen and stops 10 points short of the bottom.
    EXPECT_EQ(grid.frame(), QRectF(0, 64, 375, 667 - 64 - 10));
    const auto header = std::dynamic_pointer_cast<RPSubjectHeadCollectionReusableView>(grid.headerView(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->titleLabel()->text(), QStringLiteral("春日出游穿搭的口号"));
    EXPECT_EQ(header->recommnd()->text(), QStringLiteral("1264人在抢"));
    EXPECT_EQ(header->detailLabel()->text(), QStringLiteral("春暖花开，正是出门的好时候。"));
    const double detail =
        RPSubjectHeadCollectionReusableView::detailHeight(QStringLiteral("春暖花开，正是出门的好时候。"));
    EXPECT_GT(detail, 0);
    // Header height is the measured detail text plus 30 plus half the screen width, here detail +
    // 30 + 187.5.
    EXPECT_EQ(grid.frameForHeader(0).height(), detail + 30 + 375 * 0.5);
    EXPECT_EQ(grid.numberOfItems(0), 3);

    routeProducts(kZone, 3, QStringLiteral("productList"), themeReply());
    const auto zone =
        openTheme({QStringLiteral("301"), false, QStringLiteral("9.90"), QStringLiteral("99.00")});
    // A price zone has no header, so its first card starts 10 points down instead.
    EXPECT_TRUE(zone->collectView()->frameForHeader(0).isNull()) << "no header above a price zone";
    EXPECT_EQ(zone->collectView()->frameForItem({0, 0}).top(), 10);
    EXPECT_EQ(zone->titleLbl->text(), QStringLiteral("春日出游穿搭"))
        << "the title still comes from the answer";

    // An empty story list leaves the title reading "(null)".
    routeProducts(kTheme, 0, QStringLiteral("productList"), themeReply({}));
    EXPECT_EQ(openTheme()->titleLbl->text(), QStringLiteral("(null)")) << "an answer without a story";
}

TEST_F(RPSujectViewControllerTest, PagesThroughTheThemeOnePageAtATime)
{
    // 45 products at 20 a page make pages of 20, 20 and 5, followed by an empty fourth page.
    routeProducts(kTheme, 45, QStringLiteral("productList"), themeReply(), 100);
    const auto theme = openTheme();
    platform::CollectionView &grid = *theme->collectView();
    ASSERT_EQ(theme->contents().size(), 20u);
    // index() is the next page to ask, so it is 2 once page 1 is in.
    EXPECT_EQ(theme->index(), 2);

    // Back and forth past the trigger while page 2 is on its way asks for it once.
    scrollTo(grid, 15);
    scrollTo(grid, 0);
    scrollTo(grid, 15);
    ASSERT_TRUE(settle());
    scrollTo(grid, 35);
    ASSERT_TRUE(settle());
    // Scrolling to item 35 brings page 3, and product 45 ends the list.
    EXPECT_EQ(theme->contents().size(), 45u);
    EXPECT_EQ(theme->contents()[44]->productId, QStringLiteral("45"));
    scrollTo(grid, 40);
    ASSERT_TRUE(settle());
    // The empty page 4 marks the list finished, so scrolling back and forth again asks nothing
    // more.
    EXPECT_TRUE(theme->isFinished());
    scrollTo(grid, 0);
    scrollTo(grid, 40);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(kTheme), (std::vector<qint64>{1, 2, 3, 4}));

    // A pull-down starts again from page 1 and keeps the header.
    store.route(kTheme, success(Value::Object{{QStringLiteral("result"), Value::Array{story("新", "新")}},
                                              {QStringLiteral("productList"), products(500, 20)}}));
    grid.setContentOffset(QPointF());
    // The pull-down is done from the top of the grid, which is why the offset is reset first.
    pull(*grid.refreshHeader());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(grid.refreshHeader()->isRefreshing());
    ASSERT_EQ(theme->contents().size(), 20u);
    EXPECT_EQ(theme->contents()[0]->productId, QStringLiteral("500"));
    EXPECT_FALSE(theme->isFinished());
    // The model keeps its old title even though the fresh reply carries a story titled "新".
    EXPECT_EQ(theme->model()->title, QStringLiteral("春日出游穿搭"));
    scrollTo(grid, 15);
    ASSERT_TRUE(settle());
    // After the reset, paging resumes from page 2.
    EXPECT_EQ(askedPages(kTheme).back(), 2);
}

TEST_F(RPSujectViewControllerTest, BelowSystemEightTheFooterLoadsMoreUntilThereIsNoMoreAndAgainAfterAPullDown)
{
    // Under system version 7.1 the footer loads more, and four products fall short of any scroll
    // trigger.
    setSystemVersion(QStringLiteral("7.1"));
    routeProducts(kTheme, 4, QStringLiteral("productList"), themeReply());
    const auto theme = openTheme();
    ASSERT_EQ(theme->contents().size(), 4u);
    EXPECT_EQ(askedPages(kTheme), (std::vector<qint64>{1})) << "fewer than five never page on by themselves";
    const auto footer = theme->collectView()->refreshFooter();
    ASSERT_TRUE(footer);
    footer->beginRefreshing();
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(kTheme), (std::vector<qint64>{1, 2}));
    // The footer's page 2 comes back empty and the footer switches to NoMoreData.
    EXPECT_EQ(footer->state(), platform::RefreshControl::State::NoMoreData);

    // A pull-down starts the list again, and its footer pages again.
    routeProducts(kTheme, 30, QStringLiteral("productList"), themeReply());
    pull(*theme->collectView()->refreshHeader());
    ASSERT_TRUE(settle());
    // A pull-down puts the footer back to Idle, and its next load asks page 2 again.
    EXPECT_EQ(footer->state(), platform::RefreshControl::State::Idle);
    footer->beginRefreshing();
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(kTheme), (std::vector<qint64>{1, 2, 1, 2}));
    EXPECT_EQ(theme->contents().size(), 30u);
}

TEST_F(RPSujectViewControllerTest, ARefusedPageIsShownAndItsButtonClosesThePage)
{
    routeProducts(kTheme, 30, QStringLiteral("productList"), themeReply());
    const auto theme = openTheme();
    // Only the next request is refused; the 20 products already shown stay.
    store.route(kTheme, refusal(QStringLiteral("专题已下线")));
    scrollTo(*theme->collectView(), 15);
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("专题已下线")});
    EXPECT_EQ(theme->contents().size(), 20u);
    // index() stays at 2, so a refused page is not counted as loaded.
    EXPECT_EQ(theme->index(), 2);
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    // Tapping the alert's confirm button pops the page back to the root.
    EXPECT_EQ(top(), root);
}

TEST_F(RPSujectViewControllerTest, ACardOpensItsProduct)
{
    routeProducts(kTheme, 3, QStringLiteral("productList"), themeReply());
    const auto theme = openTheme();
    // Item 1 holds product 2, since ids count from 1.
    ASSERT_TRUE(tap(theme->collectView()->cellForItem({0, 1}).get()));
    const auto detail = top<RPProductDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), QStringLiteral("2"));
}

}  // namespace
