/*
 * Tests the messages list screen. servePages routes /listNotice to answer by the requested
 * currentPage, open() pushes the screen and waits for the first page, and loadMore() calls up()
 * and waits for the next request and its reply. SceneStub registrations for the web, logistics and
 * comment scenes record the inputs a tapped row passes on. The tests cover paging at pages of 20,
 * the footer, the empty prompt, refusals, row layout and where each message type leads.
 */
#include "account/RPMyMessageTableViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/TableView.h"

#include "ui/base/RPPromptView.h"

#include "ui/shared/scenes/CommentScene.h"
#include "ui/shared/scenes/HtmlScene.h"
#include "ui/shared/scenes/LogisticsTableScene.h"

#include "account/AccountFixture.h"
#include "account/RPMyMessageTableViewCell.h"

#include "support/AnalyticsLog.h"
#include "support/SceneStub.h"

using platform::IndexPath;
using platform::Value;

namespace {

// A message of the given id and type; soruceId is "s<id>" and content a page address ending in
// m<id>.html, so a tap can be traced to its row.
Value message(int id, int type)
{
    return Value::Object{
        {QStringLiteral("id"), id},
        {QStringLiteral("type"), type},
        {QStringLiteral("soruceId"), QStringLiteral("s%1").arg(id)},
        {QStringLiteral("content"), QStringLiteral("http://127.0.0.1/pages/m%1.html").arg(id)},
        {QStringLiteral("screenName"), QStringLiteral("小梵同学")},
        {QStringLiteral("createTime"), 1464400000000LL},
        {QStringLiteral("profileImageUrl"), Value::null()}};
}

// An accepted page of `count` messages with consecutive ids from `first`, all of one type.
Value page(int first, int count, int type = 0)
{
    Value items = Value::Array{};
    for (int i = 0; i < count; ++i) items.append(message(first + i, type));
    return Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), items}};
}

class MessagesScreenTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        RPMyMessageTableViewController::registerScene();
        SceneStub<HtmlScene>::registerStub();
        SceneStub<LogisticsTableScene>::registerStub();
        SceneStub<CommentScene>::registerStub();
        logIn();
    }

    // Answers page N with `sizes[N - 1]` messages (none past the end).
    void servePages(std::vector<int> sizes)
    {
        // Page N's ids start at N×100, so pages never share ids; a page number outside 1..sizes
        // gets an empty page, e.g. page 3 of servePages({20, 5}).
        store.route(QStringLiteral("/listNotice"), [sizes](const RecordedRequest &request) {
            const int number = int((*request.json)[QStringLiteral("currentPage")].intValue());
            const int count = number >= 1 && number <= int(sizes.size()) ? sizes[size_t(number - 1)] : 0;
            return TestReply::json(page(number * 100, count));
        });
    }

    std::shared_ptr<RPMyMessageTableViewController> open()
    {
        auto screen = push<RPMyMessageTableViewController>(QStringLiteral("RPMyMessageTableViewController"));
        // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
        // void.
        EXPECT_TRUE(waitForReplies());
        settle();
        return screen;
    }

    void loadMore(RPMyMessageTableViewController &screen)
    {
        // Counting earlier requests lets loadMore() wait for exactly the next page request.
        const int before = int(store.requests(QStringLiteral("/listNotice")).size());
        screen.up();
        EXPECT_TRUE(waitForRequests(QStringLiteral("/listNotice"), before + 1));
        EXPECT_TRUE(waitForReplies());
    }
};

TEST_F(MessagesScreenTest, PagesAppendAfterAFullOneUntilOneComesBackEmpty)
{
    servePages({20, 5});
    const auto screen = open();
    // The page number and the page size of 20 are sent as strings.
    EXPECT_EQ((*store.lastRequest(QStringLiteral("/listNotice")).json),
              Value(Value::Object{{QStringLiteral("token"), QStringLiteral("tk")},
                                  {QStringLiteral("userId"), QStringLiteral("9")},
                                  {QStringLiteral("currentPage"), QStringLiteral("1")},
                                  {QStringLiteral("number"), QStringLiteral("20")}}));
    EXPECT_FALSE(screen->tableView->isHidden());
    EXPECT_TRUE(screen->promptView->isHidden());
    // The footer is present only after a full page of 20.
    ASSERT_TRUE(screen->tableView->refreshFooter()) << "a full page may have another after it";
    EXPECT_TRUE(screen->tableView->refreshHeader());

    loadMore(*screen);
    EXPECT_EQ(
        store.lastRequest(QStringLiteral("/listNotice")).json->operator[](QStringLiteral("currentPage")),
        Value("2"));
    EXPECT_EQ(screen->tableView->numberOfRows(0), 25) << "page 2 follows page 1";
    // The third page comes back empty: rows stay at 25 and the footer shows there is no more data.
    loadMore(*screen);
    EXPECT_EQ(screen->tableView->numberOfRows(0), 25);
    EXPECT_EQ(screen->tableView->refreshFooter()->state(), platform::RefreshControl::State::NoMoreData);

    // Coming back starts again at page 1.
    servePages({3});
    // Appearing again reloads from page 1 and replaces the rows, here with 3.
    screen->viewWillAppear(false);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(screen->tableView->numberOfRows(0), 3);
}

TEST_F(MessagesScreenTest, AShortFirstPageHasNoFooterAndAnEmptyOneShowsThePrompt)
{
    servePages({20});
    // Exactly 20 rows give a footer, 19 rows none.
    EXPECT_TRUE(open()->tableView->refreshFooter()) << "exactly 20";
    navigation->popToRootViewController(false);
    servePages({19});
    EXPECT_FALSE(open()->tableView->refreshFooter());
    navigation->popToRootViewController(false);
    // With no messages the table is hidden and the prompt shown.
    servePages({});
    const auto empty = open();
    EXPECT_TRUE(empty->tableView->isHidden());
    EXPECT_FALSE(empty->promptView->isHidden());

    // A nonzero status puts errorInfo in an alert.
    store.route(QStringLiteral("/listNotice"),
                Value::Object{{QStringLiteral("status"), 5},
                              {QStringLiteral("errorInfo"), QStringLiteral("稍后再试")}});
    empty->viewWillAppear(false);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("稍后再试")});
}

TEST_F(MessagesScreenTest, RowsNameTheSenderAndATapOpensWhatTheMessagePointsTo)
{
    // Types 33, 22, 1 and 0, one of each, in rows 0 to 3.
    store.route(QStringLiteral("/listNotice"),
                Value::Object{{QStringLiteral("status"), 0},
                              {QStringLiteral("result"),
                               Value::Array{message(1, 33), message(2, 22), message(3, 1), message(4, 0)}}});
    const auto screen = open();
    screenshot(QStringLiteral("RPMyMessageTableViewController-rows"));
    const auto cell = [&](int row) {
        return std::static_pointer_cast<RPMyMessageTableViewCell>(
            screen->tableView->cellForRow(IndexPath{0, row}));
    };
    // A type 33 row names the system as sender and hides messageLabel.
    EXPECT_EQ(cell(0)->screenNameLabel->text(), "系统消息");
    EXPECT_TRUE(cell(0)->messageLabel->isHidden());
    EXPECT_EQ(cell(0)->contentLabel->text(), "http://127.0.0.1/pages/m1.html");
    EXPECT_EQ(cell(2)->screenNameLabel->text(), "小梵同学");
    EXPECT_FALSE(cell(2)->messageLabel->isHidden());
    // The name label starts 60 points in, so messageLabel's left edge is the name width plus 70.
    EXPECT_EQ(cell(2)->messageLabel->left(), cell(2)->screenNameLabel->width() + 70)
        << "10 points after the name";

    struct Case {
        const char *name;
        int row;
        std::function<bool()> opened;
    };
    // Type 33 opens the web page of its content, 22 the logistics of its soruceId, 1 the comments
    // of its soruceId, and 0 stays on the list.
    const Case cases[] = {
        {"a web page", 0,
         [&] {
             auto page = std::dynamic_pointer_cast<SceneStub<HtmlScene>>(top());
             return page && page->inputs->bannerDesc == "http://127.0.0.1/pages/m1.html";
         }},
        {"parcel news", 1,
         [&] {
             auto trace = std::dynamic_pointer_cast<SceneStub<LogisticsTableScene>>(top());
             return trace && trace->inputs->orderID == "s2";
         }},
        {"a reply", 2,
         [&] {
             auto comments = std::dynamic_pointer_cast<SceneStub<CommentScene>>(top());
             return comments && comments->inputs->dailyId == "s3";
         }},
        {"a system message", 3, [&] { return top() == screen; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tap(cell(c.row).get()));
        settle();
        EXPECT_TRUE(c.opened());
        // Coming back to the list makes it reload, hence the wait for replies before the next tap.
        navigation->popToViewController(screen.get(), false);
        ASSERT_TRUE(waitForReplies());
        settle();
    }
    // Each tap records one Message_Message event, including the system message that opens nothing.
    EXPECT_EQ(recordedAnalytics().filter(QStringLiteral("Message_Message")).size(), 4);
}

}  // namespace
