/*
 * Drives the search page, which pairs a first-level catalog menu with a grid of child catalogs.
 * Its search box switches the page into an edit state showing hot words. SetUp routes two
 * first-level catalogs, one with a numeric id and one with a text id, plus children through
 * routeChildren and an empty hot word list. Tests cover the first load and its layout, and
 * dropping children of a catalog no longer chosen. They also cover empty and refused answers at
 * both levels, the edit state, the hot word panel, and the three ways of opening the results
 * screen.
 */
#include "search/RPSearchShopViewController.h"

#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"

#include "ui/shared/scenes/SearchShopScene.h"

#include "search/RPHotSearchViewController.h"
#include "search/RPHotShopListViewController.h"
#include "search/RPMenuDetailCell.h"
#include "search/RPMenuDetailCollectionViewController.h"
#include "search/RPShopMenuCell.h"
#include "search/RPShopMenuViewController.h"

#include "support/StackedScreenFixture.h"

namespace {

const QString kFirstLevel = QStringLiteral("/catalog1");
const QString kSecondLevel = QStringLiteral("/catalog2");

// The search page over a stand-in root, against a store of two first-level catalogs (服饰 with the id
// as a number, 美妆) whose children are named after them.
class RPSearchShopViewControllerTest : public StackedScreenFixture {
protected:
    void SetUp() override
    {
        StackedScreenFixture::SetUp();
        // 101 is a number and "102" is text, so tests see how each form is sent as pid.
        store.route(kFirstLevel,
                    success(Value::Object{
                        {QStringLiteral("result"), Value::Array{catalog(101, QStringLiteral("服饰")),
                                                                catalog("102", QStringLiteral("美妆"))}}}));
        routeChildren();
        store.route(QStringLiteral("/product/search/tag"),
                    success(Value::Object{{QStringLiteral("result"), Value::Array{}}}));
    }

    // imageUrl is an explicit null rather than missing or empty.
    static Value catalog(const Value &id, const QString &name)
    {
        return Value::Object{{QStringLiteral("catalogId"), id},
                             {QStringLiteral("catalogName"), name},
                             {QStringLiteral("imageUrl"), Value::null()}};
    }

    // `/catalog2` answers three children named after the catalog asked for; `slowPid`'s answer comes
    // late.
    void routeChildren(const QString &slowPid = QString())
    {
        // For pid 101 the children get ids 1011, 1012 and 1013, and all three share one name built
        // from 101.
        store.route(kSecondLevel, [slowPid](const RecordedRequest &request) {
            // pid is read as text. A request without a JSON body is read as an empty Value.
            const QString pid = request.json.value_or(Value())[QStringLiteral("pid")].text();
            Value::Array children;
            for (int i = 1; i <= 3; ++i)
                children.push_back(catalog(pid + QString::number(i), pid + QStringLiteral("-子类")));
            // Only the answer for slowPid is delayed, by 300.
            return TestReply::json(success(Value::Object{{QStringLiteral("result"), children}}))
                .delayed(pid == slowPid ? 300 : 0);
        });
    }

    std::shared_ptr<RPSearchShopViewController> openPage()
    {
        auto page = open<RPSearchShopViewController>(SearchShopScene{});
        // EXPECT rather than ASSERT, as the helper returns a value.
        EXPECT_TRUE(settle());
        return page;
    }

    static platform::TableView &menu(RPSearchShopViewController &page)
    {
        return *page.shopMenuVC()->tableView();
    }
    static platform::CollectionView &grid(RPSearchShopViewController &page)
    {
        return *page.menuDtailVC()->collectionView();
    }
    void choose(RPSearchShopViewController &page, int row)
    {
        // Lays the window out first, so that cellForRow finds a cell to tap.
        window().layoutIfNeeded();
        ASSERT_TRUE(tap(menu(page).cellForRow({0, row}).get()));
    }
    static QStringList shownChildren(RPSearchShopViewController &page)
    {
        QStringList names;
        for (const auto &child : page.menuDtailVC()->detailArr()) names << child->catalogName;
        return names;
    }
    static bool inEditState(RPSearchShopViewController &page)
    {
        // The edit state is the cancel button shown while the menu and the grid are both hidden.
        return !page.canleBtn()->isHidden() && menu(page).isHidden() && grid(page).isHidden();
    }
};

TEST_F(RPSearchShopViewControllerTest, TheMenuArrivesWithItsFirstCatalogChosenAndItsChildrenShown)
{
    // Stored so the test can see the token sent with the child request.
    platform::UserDefaults::standard().set(QStringLiteral("token"), QStringLiteral("tk"));
    // The single-catalog reply comes 100 late, so the HUD and the hidden menu can be checked
    // before settling.
    store.route(kFirstLevel, TestReply::json(success(Value::Object{{QStringLiteral("result"),
                                                                    Value::Array{catalog(101, "服饰")}}}))
                                 .delayed(100));
    const auto page = open<RPSearchShopViewController>(SearchShopScene{});
    EXPECT_FALSE(page->hudView()->isHidden());
    EXPECT_TRUE(menu(*page).isHidden()) << "no menu before its answer";
    ASSERT_TRUE(settle());

    // These numbers assume a 375 by 667 window with a bar 64 high. The menu takes a quarter of the
    // width, 93.75. The grid starts 10 past the menu and is 20 narrower than the rest, which makes
    // it 261.25 wide.
    const double width = 375;
    EXPECT_EQ(menu(*page).frame(), QRectF(0, 64, width * 0.25, 667 - 64));
    EXPECT_EQ(grid(*page).frame(), QRectF(width * 0.25 + 10, 64, width * 0.75 - 20, 667 - 64));
    EXPECT_EQ(page->searchView()->frame(), QRectF(50, 23, width - 60, 35));
    EXPECT_EQ(page->searchTF()->placeholder(), QStringLiteral("请输入商品关键词搜索"));
    EXPECT_TRUE(page->hudView()->isHidden());
    EXPECT_FALSE(menu(*page).isHidden());
    EXPECT_EQ(menu(*page).indexPathForSelectedRow(), platform::IndexPath({0, 0}));
    const auto first = std::dynamic_pointer_cast<RPShopMenuCell>(menu(*page).cellForRow({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->shopMenuLabel()->text(), QStringLiteral("服饰"));
    EXPECT_EQ(first->shopMenuLabel()->textColor(), QColor(QStringLiteral("#f84e4e")));

    const Value sent = *store.lastRequest(kSecondLevel).json;
    EXPECT_EQ(sent[QStringLiteral("pid")], Value("101")) << "a number id travels as its text";
    EXPECT_EQ(sent[QStringLiteral("token")], Value("tk"));
    EXPECT_FALSE(sent[QStringLiteral("tokenContent")].text().isEmpty());
    EXPECT_EQ(shownChildren(*page), QStringList(3, QStringLiteral("101-子类")));
    EXPECT_TRUE(page->emptyLabel()->isHidden());
    EXPECT_FALSE(page->activityView()->isAnimating());
    // Three and a half items fit across 0.75 of the width: 281.25 / 3.5 ≈ 80.36 wide, with each
    // item 32 taller than it is wide.
    const double item = width * 0.75 / 3.5;
    EXPECT_EQ(grid(*page).frameForItem({0, 0}).size(), QSizeF(item, item + 32));
}

TEST_F(RPSearchShopViewControllerTest, OnlyTheChildrenOfTheCatalogChosenLastAreShown)
{
    // The children of 101, which is chosen on arrival, come late. Choosing row 1 meanwhile asks
    // for 102.
    routeChildren(QStringLiteral("101"));
    const auto page = open<RPSearchShopViewController>(SearchShopScene{});
    ASSERT_TRUE(waitForRequests(kSecondLevel));
    choose(*page, 1);
    // The spinner runs while the new children load.
    EXPECT_TRUE(page->activityView()->isAnimating());
    ASSERT_TRUE(settle());
    EXPECT_EQ(store.requests(kSecondLevel).size(), 2u);
    EXPECT_EQ(shownChildren(*page), QStringList(3, QStringLiteral("102-子类")))
        << "the late answer for the catalog left behind is dropped";
    EXPECT_FALSE(page->activityView()->isAnimating());
    // selBool moves to the row chosen last.
    EXPECT_FALSE(page->shopMenuVC()->shopMenuArr()[0]->selBool);
    EXPECT_TRUE(page->shopMenuVC()->shopMenuArr()[1]->selBool);
}

TEST_F(RPSearchShopViewControllerTest, EmptyAndRefusedAnswersOfEitherLevel)
{
    // The first catalog's children come back empty, so the empty label shows.
    store.route(kSecondLevel, success(Value::Object{{QStringLiteral("result"), Value::Array{}}}));
    const auto page = openPage();
    EXPECT_FALSE(page->emptyLabel()->isHidden());
    EXPECT_EQ(page->emptyLabel()->text(), QStringLiteral("暂无商品数据~~"));

    routeChildren();
    choose(*page, 1);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(page->emptyLabel()->isHidden()) << "children hide the empty label again";

    store.route(kSecondLevel, refusal(QStringLiteral("分类维护中")));
    // This asks 101 again and is refused. A HUD shows the errorInfo and clears within 2, and the
    // spinner stops.
    choose(*page, 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(shownChildren(*page), QStringList(3, QStringLiteral("102-子类")))
        << "a refusal keeps what was shown";
    const auto huds = platform::ProgressHUD::hudsOn(page->view().get());
    ASSERT_FALSE(huds.empty());
    EXPECT_EQ(huds.back()->labelText(), QStringLiteral("分类维护中"));
    EXPECT_FALSE(page->activityView()->isAnimating());
    advance(2);
    EXPECT_TRUE(platform::ProgressHUD::hudsOn(page->view().get()).empty());

    // A refused or empty first level leaves the menu empty and asks no children. The request count
    // stays at the 3 made earlier: 101, then 102, then the refused 101.
    for (const Value &reply :
         {refusal(QStringLiteral("服务器异常")), success(Value::Object{{"result", Value::Array{}}})}) {
        store.route(kFirstLevel, reply);
        const auto again = openPage();
        EXPECT_TRUE(again->hudView()->isHidden());
        EXPECT_EQ(menu(*again).numberOfRows(0), 0);
        EXPECT_EQ(store.requests(kSecondLevel).size(), 3u) << "no catalog, no children asked for";
    }
}

TEST_F(RPSearchShopViewControllerTest, EditingSwitchesTheBarAndAnEmptySearchIsRefused)
{
    const auto page = openPage();
    ASSERT_TRUE(page->searchTF()->becomeFirstResponder());
    EXPECT_TRUE(inEditState(*page));
    // Editing narrows the search view by 40, from width-60 to width-100, and sets the field to
    // width-140.
    EXPECT_EQ(page->searchView()->frame().width(), 375 - 100);
    EXPECT_EQ(page->searchTF()->frame().width(), 375 - 140);
    EXPECT_FALSE(navigation->isInteractivePopEnabled());

    // Return with no text puts the keyboard down but keeps the edit state. It shows one toast and
    // opens nothing.
    page->searchTF()->pressReturn();
    EXPECT_FALSE(page->searchTF()->isFirstResponder());
    EXPECT_TRUE(inEditState(*page)) << "the page stays in the edit state";
    const auto huds = platform::ProgressHUD::hudsOn(page->view().get());
    ASSERT_EQ(huds.size(), 1u);
    EXPECT_EQ(huds.front()->labelText(), QStringLiteral("请输入搜索关键词"));
    EXPECT_EQ(top(), page) << "nothing opens";

    ASSERT_TRUE(tap(page->canleBtn().get()));
    EXPECT_FALSE(inEditState(*page));
    EXPECT_EQ(page->searchView()->frame().width(), 375 - 60);
    EXPECT_TRUE(navigation->isInteractivePopEnabled());

    // Leaving while editing restores the browse state and the pop gesture first.
    ASSERT_TRUE(page->searchTF()->becomeFirstResponder());
    ASSERT_TRUE(tap(page->leftItem.get()));
    EXPECT_EQ(top(), root);
    EXPECT_FALSE(inEditState(*page));
    EXPECT_TRUE(navigation->isInteractivePopEnabled());
}

TEST_F(RPSearchShopViewControllerTest, TheHotWordsPutTheKeyboardDownAndARefusalKeepsTheLastWords)
{
    const QString hotWords = QStringLiteral("/product/search/tag");
    store.route(
        hotWords,
        success(Value::Object{{QStringLiteral("result"), Value::Array{Value::Object{{"tag", "T恤"}},
                                                                      Value::Object{{"tag", "面膜"}}}}}));
    const auto page = openPage();
    const auto panel = page->hotSearchVC();
    ASSERT_TRUE(page->searchTF()->becomeFirstResponder());
    ASSERT_TRUE(settle());
    const QStringList words{QStringLiteral("T恤"), QStringLiteral("面膜")};
    EXPECT_EQ(panel->tagArr(), words);

    // Scrolling the words, or a tap beside them, only puts the keyboard down.
    panel->searchTableView()->setContentOffset(QPointF(0, 1));
    EXPECT_FALSE(page->searchTF()->isFirstResponder());
    EXPECT_TRUE(inEditState(*page));
    ASSERT_TRUE(page->searchTF()->becomeFirstResponder());
    ASSERT_TRUE(settle());
    ASSERT_TRUE(tap(panel->searchTableView().get()));
    EXPECT_FALSE(page->searchTF()->isFirstResponder());
    EXPECT_TRUE(inEditState(*page));
    EXPECT_EQ(top(), page);

    // A refused hot word request keeps the two earlier words. Its HUD shows the errorInfo and is
    // gone after 1.5.
    store.route(hotWords, refusal(QStringLiteral("服务器异常")));
    ASSERT_TRUE(page->searchTF()->becomeFirstResponder());
    ASSERT_TRUE(settle());
    const auto huds = platform::ProgressHUD::hudsOn(page->view().get());
    ASSERT_FALSE(huds.empty());
    EXPECT_EQ(huds.back()->labelText(), QStringLiteral("服务器异常"));
    EXPECT_EQ(panel->tagArr(), words) << "the last words stay";
    advance(1.5);
    EXPECT_TRUE(platform::ProgressHUD::hudsOn(page->view().get()).empty());
}

TEST_F(RPSearchShopViewControllerTest, AConfirmedTextAHotWordAndACatalogOpenTheirResults)
{
    RPHotShopListViewController::registerScene();
    // Keyword and catalog searches both answer 3 products, so each results screen pushed here has
    // replies to settle.
    store.route(QStringLiteral("/product/search"),
                success(Value::Object{{QStringLiteral("result"), products(1, 3)}}));
    routeProducts(QStringLiteral("/catalog/product"), 3);
    store.route(QStringLiteral("/product/search/tag"),
                success(Value::Object{
                    {QStringLiteral("result"),
                     Value::Array{Value::Object{{QStringLiteral("tag"), QStringLiteral("T恤")}}}}}));
    const auto page = openPage();

    // The text goes as typed, blanks included.
    ASSERT_TRUE(page->searchTF()->becomeFirstResponder());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(page->hotSearchVC()->view()->isHidden());
    page->searchTF()->setText(QStringLiteral(" 素野 T恤"));
    page->searchTF()->pressReturn();
    auto results = top<RPHotShopListViewController>();
    ASSERT_TRUE(results);
    // Return with text pushes the results in keyword mode, carrying the text unchanged as the
    // placeholder.
    EXPECT_EQ(results->placeholderStr(), QStringLiteral(" 素野 T恤"));
    EXPECT_FALSE(results->requestState());
    ASSERT_TRUE(settle());
    navigation->popViewController(false);
    // Lets time pass after the unanimated pop before the next edit begins.
    advance(1);

    // A hot word opens its results itself.
    ASSERT_TRUE(page->searchTF()->becomeFirstResponder());
    ASSERT_TRUE(settle());
    const auto row = page->hotSearchVC()->searchTableView()->cellForRow({0, 0});
    ASSERT_TRUE(row);
    // The word's button is found by tag 1 in the first row.
    platform::View *word = row->viewWithTag(1);
    ASSERT_TRUE(word);
    ASSERT_TRUE(tap(word));
    results = top<RPHotShopListViewController>();
    ASSERT_TRUE(results);
    EXPECT_EQ(results->placeholderStr(), QStringLiteral("T恤"));
    ASSERT_TRUE(settle());
    navigation->popViewController(false);
    advance(1);

    // A child catalog opens the results of that catalog.
    ASSERT_FALSE(grid(*page).isHidden());
    // Item 1 of the first catalog's children has id 1012. The results screen takes it as its pid
    // in catalog mode.
    ASSERT_TRUE(tap(grid(*page).cellForItem({0, 1}).get()));
    results = top<RPHotShopListViewController>();
    ASSERT_TRUE(results);
    EXPECT_TRUE(results->requestState());
    EXPECT_EQ(results->pid(), QStringLiteral("1012"));
    ASSERT_TRUE(settle());
}

}  // namespace
