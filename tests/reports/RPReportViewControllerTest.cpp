/*
 * Exercises the daily report list built from the Report storyboard. The list fetches day groups
 * page by page from /news/list/ios and shows one table section per day. Each row's button praises
 * or unpraises its report, a tapped row opens a scene chosen by the report's type, and a reportTab
 * notification scrolls the list back to its first row. SetUp routes a three-day first page and
 * successful praise replies, and a test may reroute the pages through routePages() before
 * openList(). The rows and the opened scenes hold the same report record objects, so a change made
 * through one shows in the other.
 */
#include "reports/RPReportViewController.h"

#include <gtest/gtest.h>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/Storyboard.h"

#include "ui/base/UIColorHex.h"

#include "ui/shared/RPSHopDateButton.h"
#include "ui/shared/scenes/ReportDetailScene.h"
#include "ui/shared/scenes/ReportProductScene.h"

#include "reports/RPRepotListTableViewCell.h"

#include "ReportFixture.h"
#include "support/AnalyticsLog.h"

using platform::IndexPath;
using platform::Value;

namespace {

class RPReportViewControllerTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // The list's scene and stubs for both report scenes are registered before any list is
        // shown, so tapping a row pushes a stub whose inputs the tests can read.
        RPReportViewController::registerScene();
        SceneStub<ReportDetailScene>::registerStub();
        SceneStub<ReportProductScene>::registerStub();
        // The default first page has days of 2, 3 and 4 reports, ids 1 to 9.
        routePages({groups({2, 3, 4})});
        store.route(QStringLiteral("/news/praise"), success());
        store.route(QStringLiteral("/news/praise/cancel"), success());
    }

    void TearDown() override
    {
        // Pending replies are settled before navigation and list are released, and the expectation
        // reports any test that leaves one outstanding.
        EXPECT_TRUE(settle()) << "every reply the list waits for arrives within the test";
        navigation.reset();
        list.reset();
        ReportFixture::TearDown();
    }

    // Defaults are type 0, not praised and 9 praises, so every row starts out showing 9.
    static Value report(int id, Value type = 0, Value isPraise = 0, Value praiseCount = 9)
    {
        return Value::Object{{"dailyId", id},
                             {"bgImg", QString()},
                             {"title", QStringLiteral("日报 %1").arg(id)},
                             {"upTime", qint64(1'700'000'000'000)},
                             {"type", type},
                             {"isPraise", isPraise},
                             {"praiseCount", praiseCount}};
    }

    // Day groups of the given sizes, the reports numbered on from `firstId`.
    static Value groups(std::initializer_list<int> sizes, int firstId = 1)
    {
        // Ids run on across days: groups({2, 3, 4}) gives [1, 2], [3, 4, 5], [6, 7, 8, 9].
        Value::Array days;
        for (int size : sizes) {
            Value::Array day;
            for (int i = 0; i < size; ++i) day.push_back(report(firstId++));
            days.push_back(day);
        }
        return days;
    }

    // Page n of the list answers pages[n - 1]; later pages are empty.
    void routePages(std::vector<Value> pages)
    {
        store.route(QStringLiteral("/news/list/ios"), [pages](const RecordedRequest &request) {
            // A request without a JSON body counts as page 0, so it gets an empty result, like any
            // page past the end of the list.
            const qint64 page = request.json ? (*request.json)["currentPage"].intValue() : 0;
            const Value groups =
                page >= 1 && page <= qint64(pages.size()) ? pages[size_t(page - 1)] : Value::Array{};
            return TestReply::json(success({{"result", groups}}));
        });
    }

    void openList()
    {
        // The list is the first controller of the navigation controller that the Report storyboard
        // builds; a failed ASSERT here returns only from this helper.
        navigation = std::dynamic_pointer_cast<platform::NavigationController>(
            platform::Storyboard::instantiate(QStringLiteral("Report"), QStringLiteral("Report")));
        ASSERT_TRUE(navigation);
        list = std::dynamic_pointer_cast<RPReportViewController>(navigation->viewControllers().front());
        ASSERT_TRUE(list);
        show(navigation);
        ASSERT_TRUE(settle());
    }

    platform::TableView &table() const { return *list->tableView(); }

    std::shared_ptr<RPRepotListTableViewCell> row(int section, int row)
    {
        table().scrollToRow(IndexPath{section, row}, platform::TableView::ScrollPosition::Top, false);
        window().layoutIfNeeded();
        return std::dynamic_pointer_cast<RPRepotListTableViewCell>(
            table().cellForRow(IndexPath{section, row}));
    }

    std::vector<qint64> askedPages() const
    {
        // Page numbers of every list request in the order sent, with -1 for a request that has no
        // JSON body.
        std::vector<qint64> pages;
        for (const RecordedRequest &request : store.requests(QStringLiteral("/news/list/ios")))
            pages.push_back(request.json ? (*request.json)["currentPage"].intValue() : -1);
        return pages;
    }

    std::shared_ptr<RPReportViewController> list;
};

TEST_F(RPReportViewControllerTest, FirstPageShowsOneSectionPerDayUnderTheBar)
{
    openList();
    const Value asked = lastBody(QStringLiteral("/news/list/ios"));
    EXPECT_EQ(asked["currentPage"].type(), Value::Type::Integer);
    EXPECT_EQ(asked["currentPage"], Value(1));
    EXPECT_EQ(asked["number"], Value(50));
    // Logged out, userId goes as the integer 0, unlike the praise request, which sends the text
    // "0".
    EXPECT_EQ(asked["userId"].type(), Value::Type::Integer) << "a shopper not logged in is the number 0";
    EXPECT_EQ(asked["userId"], Value(0));
    EXPECT_FALSE(asked["tokenContent"].text().isEmpty());
    EXPECT_EQ(asked["token"], Value("")) << "no session to send";

    EXPECT_EQ(list->titleLbl->text(), QStringLiteral("日报"));
    EXPECT_EQ(table().frame(), QRectF(0, 64, 375, 667 - 64 - 49));
    EXPECT_EQ(table().numberOfSections(), 3);
    EXPECT_EQ(table().numberOfRows(2), 4);
    EXPECT_EQ(table().rectForRow(IndexPath{0, 0}).height(), 250);
    EXPECT_EQ(table().rectForHeader(1).height(), 0);
    EXPECT_TRUE(table().refreshHeader());
    // The loading overlay leaves only once its animation time has run.
    advance(platform::ProgressHUD::kAnimationDuration);
    EXPECT_TRUE(platform::ProgressHUD::hudsOn(&table()).empty())
        << "the loading overlay goes with the answer";
    ASSERT_TRUE(list->btn());
    // The cart button ends 9 from the right edge (375 − 43 + 34 = 366).
    EXPECT_EQ(list->btn()->frame(), QRectF(375 - 43, 30, 34, 30));

    const auto first = row(0, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLbl->text(), QStringLiteral("日报 1"));
    EXPECT_EQ(first->daliyId, "1");
    // The row's label shows praiseCount, here the default 9, and the title sits 30.5 above the
    // bottom of the 250-high row.
    EXPECT_EQ(first->pricelable->text(), "9");
    EXPECT_EQ(first->titleLbl->frame(), QRectF(5, 250 - 30.5, 370, 30));
}

TEST_F(RPReportViewControllerTest, LoggedInShopperIsSentAsTheStoredUser)
{
    logIn(QStringLiteral("42"));
    openList();
    // A logged-in user goes out as the stored text "42", not as an integer.
    EXPECT_EQ(lastBody(QStringLiteral("/news/list/ios"))["userId"], Value("42"));
}

TEST_F(RPReportViewControllerTest, ScrollingAsksForTheNextPageAtTheTriggerAndAppendsItsLaterGroups)
{
    // Twenty counted reports: the next page is due at the sixth row shown.
    routePages({groups({2, 20}), groups({5, 6}, 100)});
    openList();
    // The first screen must not reach the trigger by itself, because that needs indexD at 5 (20 =
    // 5 + 15).
    ASSERT_LT(list->paging().indexD(), 5) << "the first screenful shows fewer than six rows";
    EXPECT_EQ(askedPages(), (std::vector<qint64>{1}));

    // Scrolling to row 10 of the second day passes the sixth display and asks for page 2; that
    // page's first group (ids 100 to 104) is skipped, so one new section of six starts at 105.
    row(1, 10);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{1, 2}));
    ASSERT_EQ(table().numberOfSections(), 3) << "page 2's first group is left out";
    EXPECT_EQ(table().numberOfRows(2), 6);
    EXPECT_EQ(list->reportContents()[2].front()->dailyId, "105");

    // Page 2 counts only six reports, below the fifteen the trigger adds to the displays, so
    // scrolling to its end asks for nothing more.
    row(2, 5);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages(), (std::vector<qint64>{1, 2})) << "six counted reports never reach the trigger";
}

TEST_F(RPReportViewControllerTest, PullDownStartsAgainFromTheFirstPage)
{
    openList();
    // Rerouted after opening so the pull-down's page 1 differs: two days starting at id 50 replace
    // all three old sections.
    routePages({groups({1, 2}, 50)});
    platform::RefreshHeader &header = *table().refreshHeader();
    pull(header);
    ASSERT_TRUE(settle());
    EXPECT_EQ(askedPages().back(), 1);
    EXPECT_EQ(table().numberOfSections(), 2);
    EXPECT_EQ(list->reportContents()[0].front()->dailyId, "50");
    EXPECT_FALSE(header.isRefreshing());
}

TEST_F(RPReportViewControllerTest, RefusedPageShowsTheServersMessageAndKeepsTheSections)
{
    openList();
    // Every list request is refused from here on; the pull-down's alert carries the server's
    // message, the three sections stay, and the header stops refreshing.
    store.route(QStringLiteral("/news/list/ios"), TestReply::json(refusal(3, QStringLiteral("服务繁忙"))));
    pull(*table().refreshHeader());
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("服务繁忙")});
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(table().numberOfSections(), 3);
    EXPECT_FALSE(table().refreshHeader()->isRefreshing());
}

TEST_F(RPReportViewControllerTest, RowPraiseChangesTheRowAndItsRecordOrShowsWhyNot)
{
    openList();
    auto first = row(0, 0);
    const auto record = list->reportContents()[0][0];
    const QColor yellow = UIColorHex::colorWithCSS(QStringLiteral("#ffde00"));

    ASSERT_TRUE(tap(first->pricebtn.get()));
    ASSERT_TRUE(settle());
    // tokenContent is taken from the body itself because only its presence is checked; dailyId and
    // userId go as text.
    const Value praise = lastBody(QStringLiteral("/news/praise"));
    EXPECT_EQ(
        praise,
        (Value::Object{
            {"dailyId", "1"}, {"tokenContent", praise["tokenContent"]}, {"userId", "0"}, {"token", ""}}));
    EXPECT_FALSE(praise["tokenContent"].text().isEmpty());
    // A successful praise selects the button and shows one more praise in yellow, and it writes
    // isPraise "1" and praiseCount "10" into the list's own record.
    EXPECT_TRUE(first->pricebtn->isSelected());
    EXPECT_EQ(first->pricelable->text(), "10");
    EXPECT_EQ(first->pricelable->textColor(), yellow);
    EXPECT_EQ(record->isPraise, "1");
    EXPECT_EQ(record->praiseCount, "10");

    // The second tap goes to the cancel endpoint and brings cell and record back to 9, shown in
    // white.
    ASSERT_TRUE(tap(first->pricebtn.get()));
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestCount(QStringLiteral("/news/praise/cancel")), 1);
    EXPECT_FALSE(first->pricebtn->isSelected());
    EXPECT_EQ(first->pricelable->text(), "9");
    EXPECT_EQ(first->pricelable->textColor(), QColor(Qt::white));
    EXPECT_EQ(record->isPraise, "0");
    EXPECT_EQ(record->praiseCount, "9");

    // A refused praise toasts the server's message on the list view and keeps it in the cell's
    // reason, changing neither the button nor the record.
    store.route(QStringLiteral("/news/praise"), TestReply::json(refusal(1, QStringLiteral("点赞太频繁"))));
    ASSERT_TRUE(tap(first->pricebtn.get()));
    ASSERT_TRUE(settle());
    EXPECT_EQ(toasts(list->view().get()), QStringList{QStringLiteral("点赞太频繁")});
    EXPECT_EQ(first->reason, QStringLiteral("点赞太频繁"));
    EXPECT_FALSE(first->pricebtn->isSelected());
    EXPECT_EQ(record->isPraise, "0");
}

TEST_F(RPReportViewControllerTest, PraiseAnsweredAfterTheRowWasReusedGoesToTheTappedReport)
{
    // One report on day one and 30 on day two leave room to scroll the tapped row away; the praise
    // answer is held back 300 so that it arrives after the scroll.
    routePages({groups({1, 30})});
    store.route(QStringLiteral("/news/praise"), TestReply::json(success()).delayed(300));
    openList();
    const auto tapped = list->reportContents()[0][0];
    ASSERT_TRUE(tap(row(0, 0)->pricebtn.get()));
    // Once scrolled, cells have been reused for later reports; the late answer must change only
    // the tapped record, and no shown cell may pick up its selection or its count of 10.
    row(1, 25);
    ASSERT_TRUE(settle());
    EXPECT_EQ(tapped->isPraise, "1");
    EXPECT_EQ(tapped->praiseCount, "10");
    for (const auto &cell : table().visibleCells()) {
        const auto shown = std::dynamic_pointer_cast<RPRepotListTableViewCell>(cell);
        EXPECT_FALSE(shown->pricebtn->isSelected()) << shown->daliyId.toStdString();
        EXPECT_EQ(shown->pricelable->text(), "9") << shown->daliyId.toStdString();
    }
}

TEST_F(RPReportViewControllerTest, CountSizesThePraiseButtonByItsCharacters)
{
    struct Case {
        Value count;
        double imageInset;
        double labelOffset;
    };
    const Case cases[] = {
        {7, -15, -22}, {42, -25, -34}, {128, -30, -39}, {1024, -42, -50}, {10000, -45, -56}};
    Value::Array day;
    // Ids 1 to 5, one row per case in the same order, so row i checks case i.
    for (const Case &c : cases) day.push_back(report(day.size() + 1, 0, 0, c.count));
    routePages({Value::Array{day}});
    openList();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].count.text().toStdString());
        const auto cell = row(0, i);
        ASSERT_TRUE(cell);
        // The button is 40 wider than the label and ends 10 from the right edge; e.g. a label 20
        // wide gives a 60-wide button at x 305, and for the count 7 the label then starts at 60 −
        // 22 = 38.
        const double textWidth = cell->pricelable->width();
        const double buttonWidth = textWidth + 40;
        EXPECT_EQ(cell->pricebtn->frame(), QRectF(375 - buttonWidth - 10, 10, buttonWidth, 30));
        EXPECT_EQ(cell->pricebtn->imageEdgeInsets().left, cases[i].imageInset);
        EXPECT_EQ(cell->pricelable->frame(), QRectF(buttonWidth + cases[i].labelOffset, 7, textWidth, 15));
    }
}

TEST_F(RPReportViewControllerTest, RowOpensItsReportByTypeWithItsRecord)
{
    struct Case {
        const char *name;
        Value type;
        bool products;
    };
    // Only type 1, as a number or as text, opens the product scene; 0, 2, an empty text and a
    // missing value all open the detail scene.
    const Case cases[] = {{"type 1", 1, true},  {"type \"1\"", "1", true}, {"type 0", 0, false},
                          {"type 2", 2, false}, {"empty type", "", false}, {"no type", Value(), false}};
    Value::Array day;
    for (const Case &c : cases) day.push_back(report(day.size() + 1, c.type));
    routePages({Value::Array{day}});
    openList();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].name);
        const auto cell = row(0, i);
        ASSERT_TRUE(tap(cell.get()));
        advance(0.4);
        const auto record = list->reportContents()[0][size_t(i)];
        if (cases[i].products) {
            const auto opened =
                std::dynamic_pointer_cast<SceneStub<ReportProductScene>>(navigation->topViewController());
            ASSERT_TRUE(opened && opened->inputs);
            EXPECT_EQ(opened->inputs->dailyId, record->dailyId);
            // Compared as pointers: the scene gets the list's own record, not a copy.
            EXPECT_EQ(opened->inputs->preEntity, record);
        } else {
            const auto opened =
                std::dynamic_pointer_cast<SceneStub<ReportDetailScene>>(navigation->topViewController());
            ASSERT_TRUE(opened && opened->inputs);
            EXPECT_EQ(opened->inputs->dailyId, record->dailyId);
            EXPECT_EQ(opened->inputs->preEntity, record);
        }
        // Pops without animation and lays out, so the next case taps a row on the list again.
        navigation->popViewController(false);
        window().layoutIfNeeded();
    }
}

TEST_F(RPReportViewControllerTest, PraiseWrittenIntoTheRecordShowsWhenTheListComesBack)
{
    openList();
    ASSERT_TRUE(tap(row(0, 1).get()));
    advance(0.4);
    const auto opened =
        std::dynamic_pointer_cast<SceneStub<ReportDetailScene>>(navigation->topViewController());
    ASSERT_TRUE(opened && opened->inputs);
    // Writes through the stub's preEntity, which is the list's own record, and then checks that
    // the list shows the selection and the count once it is back on top.
    opened->inputs->preEntity->isPraise = "1";
    opened->inputs->preEntity->praiseCount = "10";
    navigation->popViewController(false);
    window().layoutIfNeeded();
    const auto cell = row(0, 1);
    EXPECT_TRUE(cell->pricebtn->isSelected());
    EXPECT_EQ(cell->pricelable->text(), "10");
}

TEST_F(RPReportViewControllerTest, ReportTabScrollsBackToTheFirstRowOnlyForItsOwnTab)
{
    struct Case {
        const char *name;
        Value firstPage;
        Value object;
        double offsetAfter;  // -1: the offset stays
    };
    // A text "1" or a number 1 scrolls to offset 0, even when the first day is empty and the first
    // row is the second day's; "0" leaves the offset where it was.
    const Case cases[] = {
        {"the report tab", groups({2, 20}), "1", 0},
        {"the first day empty: the next day's first row", groups({0, 20}), "1", 0},
        {"another tab", groups({2, 20}), "0", -1},
        {"a number 1 counts as the text 1", groups({2, 20}), 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        routePages({c.firstPage});
        // Later cases reload the same list with the new first page instead of opening a second
        // one.
        if (!list) {
            openList();
        } else {
            list->reloadReports();
            ASSERT_TRUE(settle());
        }
        // Row 15 of the second day moves the offset past 1000, so a return to 0 can be seen.
        row(1, 15);
        const double before = table().contentOffset().y();
        ASSERT_GT(before, 1000);
        platform::NotificationCenter::defaultCenter().post(QStringLiteral("reportTab"), c.object);
        advance(1);
        window().layoutIfNeeded();
        EXPECT_EQ(table().contentOffset().y(), c.offsetAfter < 0 ? before : c.offsetAfter);
    }
}

TEST_F(RPReportViewControllerTest, ReportTabOnAnEmptyListDoesNothing)
{
    routePages({Value::Array{}});
    openList();
    // With no sections there is no first row to go to, so the notification leaves the offset at 0.
    EXPECT_EQ(table().numberOfSections(), 0);
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("reportTab"), "1");
    advance(1);
    EXPECT_EQ(table().contentOffset().y(), 0);
}

TEST_F(RPReportViewControllerTest, CartButtonOpensTheServerCartReturningToTheReportTab)
{
    // The stored productCounts text is what the cart button's count label shows; the tap opens the
    // cart with shopTabar 1.
    platform::UserDefaults::standard().set(QStringLiteral("productCounts"), QStringLiteral("3"));
    openList();
    EXPECT_EQ(list->btn()->countLabel()->text(), "3");
    ASSERT_TRUE(tap(list->btn().get()));
    advance(0.4);
    const auto cart =
        std::dynamic_pointer_cast<SceneStub<NetworkShopCarScene>>(navigation->topViewController());
    ASSERT_TRUE(cart && cart->inputs);
    EXPECT_EQ(cart->inputs->shopTabar, 1);
}

}  // namespace
