/*
 * Drives the hot shop results screen on top of a stacked navigation fixture. SetUp registers the
 * product detail scene and routes three endpoints. Keyword search answers pages of 20 from a
 * total, catalog products come from routeProducts with 25, and the hot word list offers two words.
 * Each test opens the screen by keyword, or by catalog with requestState true and a pid. The tests
 * then check request bodies, paging, dropping of stale answers, empty and failed pages, the edit
 * state, and opening a product.
 */
#include "search/RPHotShopListViewController.h"

#include <gtest/gtest.h>

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

#include "ui/shared/RPMyWaresCollectionViewCell.h"

#include "product/RPProductDetailViewController.h"
#include "search/RPHotSearchViewController.h"
#include "search/RPHotSopListView.h"

#include "support/Gestures.h"
#include "support/ShopperHands.h"
#include "support/StackedScreenFixture.h"

namespace {

// Paths the store routes, and that the tests read sent requests back from.
const QString kSearch = QStringLiteral("/product/search");
const QString kCatalog = QStringLiteral("/catalog/product");
const QString kHotWords = QStringLiteral("/product/search/tag");

// The results screen over a stand-in root, against a store whose keyword search finds 45 products
// (the keyword's length in hundreds for ids) and whose hot search offers two words.
class RPHotShopListViewControllerTest : public StackedScreenFixture {
protected:
    void SetUp() override
    {
        StackedScreenFixture::SetUp();
        RPProductDetailViewController::registerScene();
        routeSearch();
        routeProducts(kCatalog, 25);
        store.route(kHotWords,
                    success(Value::Object{
                        {QStringLiteral("result"),
                         Value::Array{Value::Object{{QStringLiteral("tag"), QStringLiteral("T恤")}},
                                      Value::Object{{QStringLiteral("tag"), QStringLiteral("连衣裙")}}}}}));
    }

    // `/product/search` finds `total` products for any keyword, their ids from 1; the answers for
    // `slowKeyword` come late.
    void routeSearch(int total = 45, const QString &slowKeyword = QString())
    {
        // The handler copies total and slowKeyword. Tests change the answers by calling
        // routeSearch or store.route on kSearch again.
        store.route(kSearch, [total, slowKeyword](const RecordedRequest &request) {
            // A request without a JSON body is read as an empty Value rather than dereferenced.
            const Value body = request.json.value_or(Value());
            const int page = int(body[QStringLiteral("currentPage")].intValue());
            const QString keyword = body[QStringLiteral("title")].text();
            // Page p starts at id (p-1)*20+1. With a total of 45, page 2 yields ids 21 to 40 and
            // page 3 ids 41 to 45. Page 4 starts at 61 and yields nothing.
            const int first = (page - 1) * 20 + 1;
            Value::Array found;
            for (int id = first; id < first + 20 && id <= total; ++id) {
                Value item = product(id);
                // A title is the keyword followed by the id, such as T恤1. This is how tests tell
                // which keyword's answer is on screen.
                item.insert(QStringLiteral("title"), keyword + QString::number(id));
                found.push_back(item);
            }
            // Only answers whose keyword equals slowKeyword are delayed, by 300.
            return TestReply::json(success(Value::Object{{QStringLiteral("result"), found}}))
                .delayed(keyword == slowKeyword ? 300 : 0);
        });
    }

    std::shared_ptr<RPHotShopListViewController> openResults(const HotShopListScene &scene)
    {
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a void function. The
        // screen is returned even when settling failed.
        auto screen = open<RPHotShopListViewController>(scene);
        EXPECT_TRUE(settle());
        return screen;
    }

    static platform::CollectionView &grid(RPHotShopListViewController &screen)
    {
        return *screen.hotShopListView()->hotShopListCV();
    }
    static QString firstTitle(const RPHotShopListViewController &screen)
    {
        // Gives empty text when no results are loaded, so callers need not check the size first.
        return screen.dataArr().empty() ? QString() : screen.dataArr().front()->title;
    }
};

TEST_F(RPHotShopListViewControllerTest, KeywordAndCatalogModesAskTheirOwnHosts)
{
    struct Case {
        const char *name;
        std::function<void()> login;
        Value userIdForKeyword;
        Value tokenForKeyword;
        Value userIdForCatalog;
    };
    auto &defaults = platform::UserDefaults::standard();
    for (const Case &c : {Case{"logged in",
                               [&] {
                                   defaults.set(QStringLiteral("userId"), QStringLiteral("42"));
                                   defaults.set(QStringLiteral("token"), QStringLiteral("tk"));
                               },
                               "42", "tk", "42"},
                          Case{"nothing stored",
                               [&] {
                                   defaults.remove(QStringLiteral("userId"));
                                   defaults.remove(QStringLiteral("token"));
                               },
                               "0", Value(), Value()},
                          Case{"an empty user", [&] { defaults.set(QStringLiteral("userId"), QString()); },
                               "0", Value(), ""}}) {
        SCOPED_TRACE(c.name);
        // The same defaults object is written each time, so the login state carries over from one
        // case to the next.
        c.login();
        openResults(HotShopListScene{QStringLiteral("T恤")});
        const Value keyword = bodies(kSearch).back();
        EXPECT_EQ(keyword[QStringLiteral("title")], Value("T恤"));
        // In keyword mode the paging fields go as text.
        EXPECT_EQ(keyword[QStringLiteral("currentPage")], Value("1"));
        EXPECT_EQ(keyword[QStringLiteral("number")], Value("20"));
        // tokenContent is checked only for being non-empty; its value is not pinned.
        EXPECT_FALSE(keyword[QStringLiteral("tokenContent")].text().isEmpty());
        EXPECT_EQ(keyword[QStringLiteral("userId")], c.userIdForKeyword);
        EXPECT_EQ(keyword[QStringLiteral("token")], c.tokenForKeyword);

        // An empty keyword, requestState true and pid 10101 open catalog mode, which posts to the
        // catalog path.
        openResults(HotShopListScene{{}, /*requestState=*/true, QStringLiteral("10101")});
        const Value catalog = bodies(kCatalog).back();
        EXPECT_EQ(catalog[QStringLiteral("pid")], Value("10101"));
        EXPECT_EQ(catalog[QStringLiteral("currentPage")], Value("1"));
        // Catalog requests carry no tokenContent. In the empty-user case they send userId as the
        // stored empty text.
        EXPECT_TRUE(catalog[QStringLiteral("tokenContent")].isMissing());
        EXPECT_EQ(catalog[QStringLiteral("userId")], c.userIdForCatalog);
        // Pops both results screens, so the next case starts from the root.
        navigation->popToRootViewController(false);
    }
}

TEST_F(RPHotShopListViewControllerTest, PagesThroughTheResultsAndShowsTheFirstOnTop)
{
    const auto screen = openResults(HotShopListScene{QStringLiteral("T恤")});
    EXPECT_TRUE(screen->hudView()->isHidden());
    EXPECT_FALSE(screen->hotShopListView()->isHidden());
    EXPECT_TRUE(screen->promptView()->isHidden());
    // The first card is selected on arrival.
    EXPECT_EQ(grid(*screen).indexPathForSelectedItem(), platform::IndexPath({0, 0}));
    EXPECT_EQ(grid(*screen).frameForItem({0, 0}).size(), RPHotSopListView::itemSize());
    const auto card =
        std::dynamic_pointer_cast<RPMyWaresCollectionViewCell>(grid(*screen).cellForItem({0, 0}));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->priceLbl()->text(), QStringLiteral("¥59.00"));

    // Scrolling to 15, back to 0 and to 15 again before settling asks for page 2 only once.
    // askedPages at the end shows that no page is asked twice.
    scrollTo(grid(*screen), 15);
    scrollTo(grid(*screen), 0);
    scrollTo(grid(*screen), 15);
    ASSERT_TRUE(settle());
    scrollTo(grid(*screen), 35);
    ASSERT_TRUE(settle());
    // Pages 1 to 3 hold all 45 results. Reaching 40 then asks page 4, which comes back empty and
    // marks the list finished.
    ASSERT_EQ(screen->dataArr().size(), 45u);
    scrollTo(grid(*screen), 40);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(screen->isFinished());
    // Once the list is finished, scrolling to the end again asks nothing more, so the pages stay 1
    // to 4.
    scrollTo(grid(*screen), 0);
    scrollTo(grid(*screen), 40);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(kSearch), (std::vector<qint64>{1, 2, 3, 4}));
}

TEST_F(RPHotShopListViewControllerTest, AnAnswerForAnEarlierKeywordIsDropped)
{
    // Delays the first keyword's answers, so the second keyword's answer arrives first.
    routeSearch(45, QStringLiteral("连衣裙"));
    const auto screen = open<RPHotShopListViewController>(HotShopListScene{QStringLiteral("连衣裙")});
    ASSERT_TRUE(waitForRequests(kSearch));
    // A second keyword typed and confirmed before the first answer.
    ASSERT_TRUE(screen->searchTF()->becomeFirstResponder());
    screen->searchTF()->setText(QStringLiteral("T恤"));
    screen->searchTF()->pressReturn();
    EXPECT_TRUE(screen->hotShopListView()->dataArr().empty()) << "the grid lets go of the old list at once";
    ASSERT_TRUE(settle());
    EXPECT_EQ(store.requests(kSearch).size(), 2u);
    // Only the second keyword's first page is kept. currentPage 2 is the page to ask next, and
    // requestState false marks keyword mode.
    ASSERT_EQ(screen->dataArr().size(), 20u);
    EXPECT_EQ(firstTitle(*screen), QStringLiteral("T恤1"));
    EXPECT_EQ(screen->currentPage(), 2);
    EXPECT_FALSE(screen->requestState());
}

TEST_F(RPHotShopListViewControllerTest, ATappedWordSearchesAgainInEveryResultsScreen)
{
    const auto first = openResults(HotShopListScene{QStringLiteral("连衣裙")});
    const auto second = openResults(HotShopListScene{{}, /*requestState=*/true, QStringLiteral("10101")});
    // The word travels as the notification's object. Each open results screen, keyword or catalog,
    // puts it in its box and searches it from page 1.
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("receiveTagName"),
                                                       QStringLiteral("面膜"));
    ASSERT_TRUE(settle());
    for (const auto &screen : {first, second}) {
        EXPECT_EQ(screen->searchTF()->text(), QStringLiteral("面膜"));
        EXPECT_EQ(firstTitle(*screen), QStringLiteral("面膜1"));
        EXPECT_FALSE(screen->requestState()) << "from a word on, the screen searches by keyword";
    }
    EXPECT_EQ(bodies(kSearch).back()[QStringLiteral("currentPage")], Value("1"));
}

TEST_F(RPHotShopListViewControllerTest, NothingFoundAndFailuresOfFirstAndLaterPages)
{
    // A total of 0 makes even the first page empty.
    routeSearch(0);
    const auto none = openResults(HotShopListScene{QStringLiteral("量子猫粮")});
    EXPECT_TRUE(none->hotShopListView()->isHidden());
    EXPECT_FALSE(none->promptView()->isHidden());
    EXPECT_EQ(none->promptView()->textView->text(), QStringLiteral("暂无搜索结果~"));
    EXPECT_FALSE(none->isFinished()) << "only an empty page after results ends the list";
    EXPECT_EQ(none->currentPage(), 1);

    // From here every search is refused with this errorInfo. The alert is dismissed with its
    // confirm button.
    store.route(kSearch, refusal(QStringLiteral("搜索服务维护中")));
    const auto refused = openResults(HotShopListScene{QStringLiteral("T恤")});
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("搜索服务维护中")});
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    // A refused first page shows the prompt view, as an empty first page does.
    EXPECT_FALSE(refused->promptView()->isHidden());

    // A failed later page keeps the results shown and only says why.
    routeSearch();
    const auto shown = openResults(HotShopListScene{QStringLiteral("T恤")});
    store.route(kSearch, refusal(QStringLiteral("请稍后再试")));
    scrollTo(grid(*shown), 15);
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("请稍后再试")});
    EXPECT_FALSE(shown->hotShopListView()->isHidden());
    EXPECT_TRUE(shown->promptView()->isHidden());
    EXPECT_EQ(shown->dataArr().size(), 20u);
    // The refused page 2 does not advance the page to ask next.
    EXPECT_EQ(shown->currentPage(), 2);
}

TEST_F(RPHotShopListViewControllerTest, EditingShowsTheHotWordsAndAnEmptyKeywordIsRefused)
{
    const auto screen = openResults(HotShopListScene{QStringLiteral("T恤")});
    // Starting the edit shows the cancel button and the hot words, hides the grid and turns off
    // the swipe-back gesture.
    ASSERT_TRUE(screen->searchTF()->becomeFirstResponder());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(screen->canleBtn()->isHidden());
    EXPECT_FALSE(screen->hotSearchVC()->view()->isHidden());
    EXPECT_TRUE(screen->hotShopListView()->isHidden());
    EXPECT_FALSE(navigation->isInteractivePopEnabled());
    EXPECT_EQ(screen->hotSearchVC()->tagArr(),
              (QStringList{QStringLiteral("T恤"), QStringLiteral("连衣裙")}));
    // The hot word request sends an empty token and user "0" as text.
    const Value asked = bodies(kHotWords).back();
    EXPECT_EQ(asked[QStringLiteral("token")], Value(""));
    EXPECT_EQ(asked[QStringLiteral("userId")], Value("0"));

    // An empty keyword only raises a toast. The search count stays at the one sent when the screen
    // opened.
    screen->searchTF()->setText(QString());
    screen->searchTF()->pressReturn();
    EXPECT_EQ(platform::ProgressHUD::hudsOn(screen->view().get()).back()->labelText(),
              QStringLiteral("请输入搜索关键词"));
    EXPECT_FALSE(screen->hotSearchVC()->view()->isHidden()) << "the hot words stay up";
    EXPECT_EQ(store.requests(kSearch).size(), 1u);

    advance(1.5);  // the toast takes the touches while it shows
    ASSERT_TRUE(tap(screen->canleBtn().get()));
    // Cancel restores the last searched keyword as the placeholder and brings back the grid and
    // the gesture.
    EXPECT_EQ(screen->placeholderStr(), QStringLiteral("T恤"));
    EXPECT_EQ(screen->searchTF()->placeholder(), QStringLiteral("T恤"));
    EXPECT_FALSE(screen->hotShopListView()->isHidden());
    EXPECT_TRUE(navigation->isInteractivePopEnabled());
}

// The clear mark of the results' search box empties it at the first click, though the click also
// begins the edit, which narrows the box under the mouse.
TEST_F(RPHotShopListViewControllerTest, OneClickOnTheClearMarkEmptiesTheSearchBox)
{
    const auto screen = openResults(HotShopListScene{QStringLiteral("T恤")});
    ShopperHands hands(window());
    const auto field = screen->searchTF();
    ASSERT_TRUE(field->isClearButtonShown());
    ASSERT_TRUE(hands.clickAt(field.get(), field->clearButtonRect().center()));
    EXPECT_EQ(field->text(), QString());
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_FALSE(screen->hotSearchVC()->view()->isHidden()) << "the hot words are up for a new keyword";
    // Typing afterwards shows that focus stayed in the box after the clear.
    ASSERT_TRUE(hands.type(QStringLiteral("连衣裙")));
    EXPECT_EQ(field->text(), QStringLiteral("连衣裙"));
    ASSERT_TRUE(settle());
}

TEST_F(RPHotShopListViewControllerTest, AWordOfTheHotListBecomesTheKeyword)
{
    const auto screen = openResults(HotShopListScene{QStringLiteral("面膜")});
    ASSERT_TRUE(screen->searchTF()->becomeFirstResponder());
    ASSERT_TRUE(settle());
    const auto table = screen->hotSearchVC()->searchTableView();
    const auto row = table->cellForRow({0, 0});
    ASSERT_TRUE(row);
    platform::View *word = nullptr;
    // Walks the row's view tree depth first for a button titled with the second hot word. If
    // several match, the last one found is kept.
    std::function<void(platform::View &)> find = [&](platform::View &view) {
        if (auto *button = dynamic_cast<platform::Button *>(&view);
            button && button->currentTitle() == QStringLiteral("连衣裙"))
            word = button;
        for (const auto &subview : view.subviews()) find(*subview);
    };
    find(*row);
    ASSERT_TRUE(word);
    // Tapping the word searches it, hides the hot words and ends the edit.
    ASSERT_TRUE(tap(word));
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen->searchTF()->text(), QStringLiteral("连衣裙"));
    EXPECT_EQ(firstTitle(*screen), QStringLiteral("连衣裙1"));
    EXPECT_TRUE(screen->hotSearchVC()->view()->isHidden());
    EXPECT_FALSE(screen->searchTF()->isFirstResponder());
}

TEST_F(RPHotShopListViewControllerTest, ACardIsCountedAndOpensItsProduct)
{
    const auto screen = openResults(HotShopListScene{QStringLiteral("T恤")});
    // Item 1 of section 0 is the second card, whose product id is 2.
    ASSERT_TRUE(tap(grid(*screen).cellForItem({0, 1}).get()));
    const auto detail = top<RPProductDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), QStringLiteral("2"));
    // The tap records exactly one event, Daily, before the detail is checked.
    EXPECT_EQ(events(), QStringList{QStringLiteral("Daily")});
    ASSERT_TRUE(settle());
}

}  // namespace
