/*
 * Drives the after-sale list, progress, message and result screens on AfterSaleFixture's stack of
 * root then start, against replies routed on the test store. Store replies are built by listCase
 * for a list entry, success and refusal for the envelope, head for a progress header with
 * overridable defaults, and step for one timeline entry. Screens are pushed, then checked once
 * replied() has let their loads finish. A refused load shows an alert whose confirm button pops
 * back to start. The case id is passed through exactly as it arrives, as a number or as text.
 */
#include "aftersale/RPAfterSaleDetailViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"

#include "ui/shared/RPEmptyImageView.h"

#include "aftersale/AfterSaleFixture.h"
#include "aftersale/RPAfterSaleCellTableViewCell.h"
#include "aftersale/RPAfterSaleCompleteViewController.h"
#include "aftersale/RPAfterSaleLeaveViewController.h"
#include "aftersale/RPAfterSaleTableViewCell.h"
#include "aftersale/RPShopAfterServiceViewController.h"

using platform::IndexPath;
using platform::Value;

namespace {

// The id also drives orderId "o<id>" and applySn "SH<id>"; isFinish defaults to the number 0, but
// a test may pass it as text.
Value listCase(int id, const Value &isFinish = 0)
{
    return Value::Object{{QStringLiteral("id"), id},
                         {QStringLiteral("orderId"), QStringLiteral("o%1").arg(id)},
                         {QStringLiteral("applySn"), QStringLiteral("SH%1").arg(id)},
                         {QStringLiteral("title"), QStringLiteral("纯棉袜子")},
                         {QStringLiteral("skuDesc"), QStringLiteral("颜色:白")},
                         {QStringLiteral("stepName"), QStringLiteral("等待审核")},
                         {QStringLiteral("createTime"), 1772413200000LL},
                         {QStringLiteral("isFinish"), isFinish}};
}

// Adds status 0 and the result beside any extra top-level keys, which is how serveSteps puts
// stepList next to result.
Value success(const Value &result, Value::Object more = {})
{
    more.emplace(QStringLiteral("status"), 0);
    more.emplace(QStringLiteral("result"), result);
    return more;
}

// Status 1 marks a refusal; errorInfo is the text the screens show in their alert.
Value refusal(const QString &message)
{
    return Value::Object{{QStringLiteral("status"), 1}, {QStringLiteral("errorInfo"), message}};
}

class CaseScreensTest : public AfterSaleFixture {
protected:
    // Answers page N of the case list with `sizes[N - 1]` cases (none past the end).
    void servePages(std::vector<int> sizes)
    {
        store.route(QStringLiteral("/payback/list"), [sizes](const RecordedRequest &request) {
            // The screen sends currentPage as text, so it is read back through intValue.
            const int page = int((*request.json)[QStringLiteral("currentPage")].intValue());
            Value cases = Value::Array{};
            // A page outside 1..sizes.size() gets an empty array, which is how the list learns
            // there is nothing more.
            const int count = page >= 1 && page <= int(sizes.size()) ? sizes[size_t(page - 1)] : 0;
            // Ids are page * 100 + i, so page 2's fourth case is 203 and no two pages share an id.
            for (int i = 0; i < count; ++i) cases.append(listCase(page * 100 + i));
            return TestReply::json(success(cases));
        });
    }

    std::shared_ptr<RPShopAfterServiceViewController> openList()
    {
        const auto list = push(std::make_shared<RPShopAfterServiceViewController>());
        replied();
        return list;
    }

    void pullUp(RPShopAfterServiceViewController &list)
    {
        const size_t before = store.requests(QStringLiteral("/payback/list")).size();
        // Starting the footer refresh asks for the next page; the wait counts one request more
        // than before the pull.
        list.tableView->refreshFooter()->beginRefreshing();
        EXPECT_TRUE(waitForRequests(QStringLiteral("/payback/list"), int(before) + 1));
        replied();
    }

    template <class Screen>
    std::shared_ptr<Screen> openCase(const Value &id = 42)
    {
        // Both ids are set before the push, so the screen's first load already carries them.
        auto screen = std::make_shared<Screen>();
        screen->payUserId = id;
        screen->orderId = QStringLiteral("o42");
        push(screen);
        replied();
        return screen;
    }

    // Starts from a refund the shopper applied for, unfinished and without pictures; each entry in
    // fields replaces one default key.
    static Value head(Value::Object fields)
    {
        Value::Object base{{QStringLiteral("applyType"), 1},
                           {QStringLiteral("applyStatus"), 1},
                           {QStringLiteral("source"), 0},
                           {QStringLiteral("reason"), QStringLiteral("快递一直未送到")},
                           {QStringLiteral("price"), 59.9},
                           {QStringLiteral("paybackPrice"), 59.9},
                           {QStringLiteral("description"), QStringLiteral("等了十天")},
                           {QStringLiteral("stepContent"), QStringLiteral("等待审核")},
                           {QStringLiteral("createTime"), 1772413200000LL},
                           {QStringLiteral("isFinish"), 0},
                           {QStringLiteral("imageUrls"), Value::Array{}}};
        for (auto &[key, value] : fields) base[key] = value;
        return base;
    }

    // source decides which side the step's bubble sits on; the step test checks the position for
    // source 1.
    static Value step(const QString &content, int source)
    {
        return Value::Object{{QStringLiteral("userStepName"), QStringLiteral("审核")},
                             {QStringLiteral("userStepContent"), content},
                             {QStringLiteral("source"), source},
                             {QStringLiteral("createTime"), 1772413300000LL}};
    }

    void serveSteps(const Value &caseHead, Value::Array steps = {})
    {
        // The steps go under stepList, next to the result that holds the case head.
        store.route(QStringLiteral("/payback/stepList"),
                    Value(success(caseHead, {{QStringLiteral("stepList"), Value(std::move(steps))}})));
    }

    // The labels of a view and its subviews, top to bottom.
    static QStringList texts(platform::View &view)
    {
        QStringList found;
        for (const auto &sub : view.subviews()) {
            if (const auto label = std::dynamic_pointer_cast<platform::Label>(sub);
                label && !label->isHidden())
                found.append(label->text());
            found.append(texts(*sub));
        }
        return found;
    }
};

TEST_F(CaseScreensTest, TheListPagesOnAfterAFullPageAndStartsAgainOnEachAppearance)
{
    // Page 1 is full at 20, so more can be loaded; page 2 has 7, fewer than 20, so the footer
    // stops at 27 rows.
    servePages({20, 7});
    const auto list = openList();
    const Value asked = *store.lastRequest(QStringLiteral("/payback/list")).json;
    EXPECT_EQ(asked[QStringLiteral("currentPage")], Value("1"));
    // The page size goes as the number 20, while the page number goes as text.
    EXPECT_EQ(asked[QStringLiteral("number")], Value(20)) << "the page size as a number";
    EXPECT_EQ(asked[QStringLiteral("token")], Value("tk"));
    EXPECT_EQ(list->tableView->numberOfRows(0), 20);
    EXPECT_NE(list->tableView->refreshFooter()->state(), platform::RefreshControl::State::NoMoreData);
    screenshot(QStringLiteral("RPShopAfterServiceViewController-rows"));

    pullUp(*list);
    EXPECT_EQ((*store.lastRequest(QStringLiteral("/payback/list")).json)[QStringLiteral("currentPage")],
              Value("2"));
    EXPECT_EQ(list->tableView->numberOfRows(0), 27);
    EXPECT_EQ(list->tableView->refreshFooter()->state(), platform::RefreshControl::State::NoMoreData);

    // Each appearance asks for page 1 again and replaces the rows; 19 is under a full page, so the
    // footer shows no more data straight away.
    servePages({19});
    list->viewWillAppear(false);
    replied();
    EXPECT_EQ((*store.lastRequest(QStringLiteral("/payback/list")).json)[QStringLiteral("currentPage")],
              Value("1"));
    EXPECT_EQ(list->tableView->numberOfRows(0), 19) << "page 1 replaces the list";
    EXPECT_EQ(list->tableView->refreshFooter()->state(), platform::RefreshControl::State::NoMoreData);
}

TEST_F(CaseScreensTest, AnEmptyListShowsOnePictureUntilCasesCome)
{
    servePages({});
    // With no cases the table is hidden, and one empty picture fills the area below the bar: y 64,
    // height 603.
    const auto list = openList();
    EXPECT_TRUE(list->tableView->isHidden());
    ASSERT_TRUE(list->emptyView);
    EXPECT_EQ(list->emptyView->frame(), QRectF(0, 64, 375, 603));
    // A second empty appearance comes before cases arrive. Once they do, emptyView must be cleared
    // and no empty picture may be left among the subviews.
    list->viewWillAppear(false);
    replied();
    servePages({2});
    list->viewWillAppear(false);
    replied();
    EXPECT_FALSE(list->tableView->isHidden());
    EXPECT_FALSE(list->emptyView);
    int pictures = 0;
    for (const auto &sub : list->view()->subviews())
        pictures += std::dynamic_pointer_cast<RPEmptyImageView>(sub) ? 1 : 0;
    EXPECT_EQ(pictures, 0);
}

// isFinish counts as 1 or 0 whether it comes as a number or as text. Finished opens the result
// screen, anything else opens the progress screen, and the button title follows.
TEST_F(CaseScreensTest, AFinishedCaseOpensItsResultAndOneUnderWayItsProgress)
{
    const struct {
        const char *name;
        Value isFinish;
        QString title;
        bool result;
    } cases[] = {{"number 1", 1, QStringLiteral("结果详情"), true},
                 {"text 1", "1", QStringLiteral("结果详情"), true},
                 {"number 0", 0, QStringLiteral("进度详情"), false},
                 {"text 0", "0", QStringLiteral("进度详情"), false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        store.route(QStringLiteral("/payback/list"), Value(success(Value::Array{listCase(9, c.isFinish)})));
        const auto list = openList();
        const auto cell =
            std::dynamic_pointer_cast<RPAfterSaleTableViewCell>(list->tableView->cellForRow({0, 0}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->detailBtn->currentTitle(), c.title);
        ASSERT_TRUE(tap(cell->detailBtn.get()));
        settle();
        const auto opened = std::dynamic_pointer_cast<AfterSaleCaseScreen>(top());
        ASSERT_TRUE(opened);
        EXPECT_EQ(bool(std::dynamic_pointer_cast<RPAfterSaleCompleteViewController>(opened)), c.result);
        EXPECT_EQ(opened->payUserId, Value(9)) << "the id as the list received it";
        EXPECT_EQ(opened->orderId, Value("o9"));
        EXPECT_TRUE(waitForReplies());
        // Any alert the opened screen raised is closed before popping back to start for the next
        // case.
        closeAlerts();
        navigation->popToViewController(start.get(), false);
        settle();
    }
}

TEST_F(CaseScreensTest, ARefusedListSaysWhyAndCloses)
{
    store.route(QStringLiteral("/payback/list"), Value(refusal(QStringLiteral("登录已失效，请重新登录"))));
    openList();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("登录已失效，请重新登录")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    settle();
    EXPECT_EQ(top(), start);
}

// The header is 250 high without pictures, 304 with them, and 240 when the store started the case
// (source 1). The withdraw button appears only on a case the shopper started. With it, the message
// button is half the width, 187.5; without it, the full 375.
TEST_F(CaseScreensTest, TheProgressHeaderFollowsWhoStartedTheCaseAndItsPictures)
{
    const Value pictures =
        Value::Array{QStringLiteral("http://127.0.0.1:1/a.png"), QStringLiteral("http://127.0.0.1:1/b.png")};
    const Value five =
        Value::Array{QStringLiteral("http://127.0.0.1:1/1.png"), QStringLiteral("http://127.0.0.1:1/2.png"),
                     QStringLiteral("http://127.0.0.1:1/3.png"), QStringLiteral("http://127.0.0.1:1/4.png"),
                     QStringLiteral("http://127.0.0.1:1/5.png")};
    const struct {
        const char *name;
        Value head;
        double height;
        QStringList lines;  // the heading, then the bubble's lines
        int shownPictures;
        bool withdraw;  // the withdraw button beside the message button
    } cases[] = {
        {"a refund applied for, not received, no pictures",
         head({}),
         250,
         {QStringLiteral("您发起的退款申请"), QStringLiteral("申请类型：未收到货"),
          QStringLiteral("申请原因：快递一直未送到"), QStringLiteral("实付金额：59.90元"),
          QStringLiteral("申请描述：等了十天")},
         0,
         true},
        {"an exchange with two pictures",
         head({{QStringLiteral("applyType"), 2},
               {QStringLiteral("applyStatus"), 0},
               {QStringLiteral("imageUrls"), pictures}}),
         304,
         {QStringLiteral("您发起的换货申请"), QStringLiteral("申请类型：已收到货"),
          QStringLiteral("申请原因：快递一直未送到"), QStringLiteral("实付金额：59.90元"),
          QStringLiteral("申请描述：等了十天")},
         2,
         true},
        {"five pictures", head({{QStringLiteral("imageUrls"), five}}), 304, {}, 3, true},
        {"a refund the store started",
         head({{QStringLiteral("source"), 1}, {QStringLiteral("paybackPrice"), 30}}),
         240,
         {QStringLiteral("如梵君为您发起退款"), QStringLiteral("退款原因：快递一直未送到"),
          QStringLiteral("实付金额：59.90元"), QStringLiteral("退款金额：30.00元")},
         0,
         false},
        {"amounts past a single-precision float's fen",
         head({{QStringLiteral("source"), 1},
               {QStringLiteral("price"), QStringLiteral("167772.18")},
               {QStringLiteral("paybackPrice"), 167772.18}}),
         240,
         {QStringLiteral("如梵君为您发起退款"), QStringLiteral("退款原因：快递一直未送到"),
          QStringLiteral("实付金额：167772.18元"), QStringLiteral("退款金额：167772.18元")},
         0,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        serveSteps(c.head);
        const auto progress = openCase<RPAfterSaleDetailViewController>();
        EXPECT_EQ(progress->heightForHeader(*progress->tableView, 0), c.height);
        const auto header = progress->viewForHeader(*progress->tableView, 0);
        QStringList shown = texts(*header);
        // The first label found is the time chip, so it is dropped before comparing the heading
        // and bubble lines.
        shown.removeFirst();  // the time chip
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(shown, c.lines);
        }
        int pictureViews = 0;
        // Counts only visible image views whose top is at y 120, the picture row, and searches the
        // whole header tree.
        std::function<void(platform::View &)> count = [&](platform::View &view) {
            for (const auto &sub : view.subviews()) {
                const auto picture = std::dynamic_pointer_cast<platform::ImageView>(sub);
                if (picture && !picture->isHidden() && picture->frame().top() == 120) ++pictureViews;
                count(*sub);
            }
        };
        count(*header);
        EXPECT_EQ(pictureViews, c.shownPictures);
        EXPECT_FALSE(progress->backView->isHidden());
        EXPECT_EQ(!progress->btn->isHidden(), c.withdraw);
        EXPECT_EQ(progress->btn1->frame().width(), c.withdraw ? 375 / 2.0 : 375);
        navigation->popToViewController(start.get(), false);
        settle();
    }
}

TEST_F(CaseScreensTest, StepsTakeTheirSideAndTheLatestIsScrolledIntoView)
{
    Value::Array steps;
    // Sources alternate 0, 1, 0 and so on, so neighbouring steps sit on opposite sides.
    for (int i = 0; i < 6; ++i) steps.push_back(step(QStringLiteral("第%1步").arg(i), i % 2));
    steps.push_back(step(QString(120, QChar(u'长')), 1));
    serveSteps(head({}), steps);
    const auto progress = openCase<RPAfterSaleDetailViewController>();
    screenshot(QStringLiteral("RPAfterSaleDetailViewController"));
    ASSERT_EQ(progress->tableView->numberOfRows(0), 7);
    const double oneLine = progress->heightForRow(*progress->tableView, {0, 0});
    EXPECT_GT(progress->heightForRow(*progress->tableView, {0, 6}), oneLine) << "a long step is taller";
    const auto last = progress->tableView->rectForRow({0, 6});
    // The table is scrolled so the last row's bottom meets the bottom of the visible area, within
    // one point.
    EXPECT_NEAR(progress->tableView->contentOffset().y() + progress->tableView->height(), last.bottom(), 1);
    const auto storeStep =
        std::dynamic_pointer_cast<RPAfterSaleCellTableViewCell>(progress->tableView->cellForRow({0, 6}));
    ASSERT_TRUE(storeStep);
    // A source 1 step's bubble starts at x 105, that is 375 minus 270.
    EXPECT_EQ(storeStep->backView->frame().left(), 375 - 270) << "the shopper's step on the right";

    // A finished case hides the bottom bar, and the table takes the full 603 below the bar. A
    // reply without stepList leaves zero rows.
    serveSteps(head({{QStringLiteral("isFinish"), 1}}));
    progress->viewWillAppear(false);
    replied();
    EXPECT_TRUE(progress->backView->isHidden());
    EXPECT_EQ(progress->tableView->frame(), QRectF(0, 64, 375, 603));
    EXPECT_EQ(progress->tableView->numberOfRows(0), 0) << "no step list, no steps";
}

TEST_F(CaseScreensTest, WithdrawingAsksFirstThenReloadsTheCase)
{
    serveSteps(head({}));
    store.route(QStringLiteral("/payback/cancel"), Value(Value::Object{{QStringLiteral("status"), 0}}));
    // The id is given as the text "42" and must reach /payback/cancel as that same text.
    const auto progress = openCase<RPAfterSaleDetailViewController>(QStringLiteral("42"));
    ASSERT_TRUE(tap(progress->btn.get()));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("是否撤销申请")});
    // Cancelling the question sends nothing; only the confirm button sends the withdrawal.
    ASSERT_TRUE(tapAlertButton(QStringLiteral("取消")));
    settle();
    EXPECT_TRUE(store.requests(QStringLiteral("/payback/cancel")).empty());

    ASSERT_TRUE(tap(progress->btn.get()));
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    ASSERT_TRUE(waitForRequests(QStringLiteral("/payback/cancel")));
    EXPECT_TRUE(waitForReplies());
    const Value sent = *store.lastRequest(QStringLiteral("/payback/cancel")).json;
    EXPECT_EQ(sent[QStringLiteral("id")], Value("42"));
    EXPECT_EQ(sent[QStringLiteral("orderId")], Value("o42"));
    EXPECT_EQ(toasts(progress->view().get()), QStringList{QStringLiteral("撤销成功")});
    // After a withdrawal the case is asked for again, making the second /payback/stepList request.
    EXPECT_TRUE(waitForRequests(QStringLiteral("/payback/stepList"), 2))
        << "the case as the store has it now";
    replied();
}

TEST_F(CaseScreensTest, AMessageIsCheckedThenSentAsTypedOnce)
{
    // The 200 ms delay keeps the first send in flight while the second tap arrives, and that
    // second tap must not send again.
    store.route(QStringLiteral("/payback/sendMsg"),
                TestReply::json(Value::Object{{QStringLiteral("status"), 0}}).delayed(200));
    const struct {
        const char *name;
        QString text;
        QString notice;  // empty: sent
    } cases[] = {
        {"untouched", QString(), QStringLiteral("请输入留言")},
        {"201 characters", QString(201, QChar(u'好')), QStringLiteral("字符要小于200")},
        {"a single space", QStringLiteral(" "), QString()},
        {"200 characters", QString(200, QChar(u'好')), QString()},
    };
    int sent = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto leave = std::make_shared<RPAfterSaleLeaveViewController>();
        leave->payUserId = 42;
        push(leave);
        ASSERT_TRUE(leave->textView->becomeFirstResponder());
        // Typed one character at a time, so the counter and limit checks run on each insertion.
        for (const QChar ch : c.text) leave->textView->insertText(QString(ch));
        EXPECT_EQ(leave->numLabel->text(), QStringLiteral("%1/200").arg(c.text.size()));
        ASSERT_TRUE(tap(leave->sureBtn.get()));
        if (c.notice.isEmpty()) {
            EXPECT_TRUE(tap(leave->sureBtn.get())) << "a second tap while it is on its way";
            replied();
            ++sent;
            EXPECT_EQ(store.lastRequest(QStringLiteral("/payback/sendMsg"))
                          .json->
                          operator[](QStringLiteral("userStepContent")),
                      Value(c.text));
            EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("留言成功")});
            ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
            settle();
            EXPECT_EQ(top(), start);
        } else {
            EXPECT_EQ(alertMessages(), QStringList{c.notice});
            closeAlerts();
            navigation->popViewController(false);
            settle();
        }
        // sent counts only the cases that pass the checks, so any extra request from a second tap
        // would break this total.
        EXPECT_EQ(int(store.requests(QStringLiteral("/payback/sendMsg")).size()), sent);
    }
}

TEST_F(CaseScreensTest, TheMessageCounterAndPlaceholderFollowTheText)
{
    auto leave = push(std::make_shared<RPAfterSaleLeaveViewController>());
    ASSERT_TRUE(leave->textView->becomeFirstResponder());
    // While focused with no text, the placeholder view is hidden; after typing and deleting, it
    // shows again.
    EXPECT_TRUE(leave->backgroundTextView->isHidden());
    leave->textView->insertText(QStringLiteral("好"));
    leave->textView->deleteBackward();
    EXPECT_FALSE(leave->backgroundTextView->isHidden());
    EXPECT_EQ(leave->numLabel->text(), QStringLiteral("0/200"));
    leave->textView->insertText(QStringLiteral("😀"));
    // The counter counts UTF-16 code units, so the one emoji counts as 2.
    EXPECT_EQ(leave->numLabel->text(), QStringLiteral("2/200")) << "UTF-16 code units";
    // Return is refused as text and closes the keyboard instead, so the text stays the single
    // emoji.
    EXPECT_FALSE(leave->textView->insertText(QStringLiteral("\n")));
    EXPECT_FALSE(leave->textView->isFirstResponder()) << "Return closes the keyboard";
    EXPECT_EQ(leave->textView->text(), QStringLiteral("😀"));
}

// applyType 0, 1 and 2 each show their own kind, and the unknown 5 falls back to the exchange
// text. The amount label shows only for an amount above zero, whether it comes as a number or as
// text, with two decimals. Zero, missing and -3 hide it, and 167772.18 shows exactly.
TEST_F(CaseScreensTest, TheResultShowsTheKindAndOnlyARealAmount)
{
    const struct {
        const char *name;
        Value applyType;
        Value paybackPrice;
        QString kind;
        QString amount;  // empty: hidden
    } cases[] = {
        {"return and refund of 88.5", 0, 88.5, QStringLiteral("退款退货"), QStringLiteral("金额:88.50元")},
        {"refund only", 1, "12", QStringLiteral("退款"), QStringLiteral("金额:12.00元")},
        {"exchange", 2, 0, QStringLiteral("换货"), QString()},
        {"an unknown kind, no amount", 5, Value(), QStringLiteral("换货"), QString()},
        {"a negative amount", 1, -3, QStringLiteral("退款"), QString()},
        {"past a single-precision float's fen", 1, "167772.18", QStringLiteral("退款"),
         QStringLiteral("金额:167772.18元")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        store.route(
            QStringLiteral("/payback/detail"),
            Value(success(Value::Object{{QStringLiteral("applyType"), c.applyType},
                                        {QStringLiteral("paybackPrice"), c.paybackPrice},
                                        {QStringLiteral("stepName"), QStringLiteral("退款成功")},
                                        {QStringLiteral("stepContent"), QStringLiteral("款项已原路退回")},
                                        {QStringLiteral("applySn"), QStringLiteral("SH9")},
                                        {QStringLiteral("finishTime"), 1772499600000LL},
                                        {QStringLiteral("description"), QStringLiteral("鞋底开胶")}})));
        const auto result = openCase<RPAfterSaleCompleteViewController>();
        ASSERT_TRUE(result->casePanel);
        EXPECT_TRUE(texts(*result->casePanel).contains(c.kind));
        EXPECT_EQ(result->amountLabel->isHidden(), c.amount.isEmpty());
        if (!c.amount.isEmpty()) {
            EXPECT_EQ(result->amountLabel->text(), c.amount);
        }
        // Only the first case is screenshotted.
        if (c.applyType == Value(0)) screenshot(QStringLiteral("RPAfterSaleCompleteViewController"));
        navigation->popToViewController(start.get(), false);
        settle();
    }
}

TEST_F(CaseScreensTest, ALongClosingTextPushesTheCasePanelDownAndTheProgressRowOpensTheCase)
{
    const auto detailWith = [](const QString &closing) {
        return Value(success(
            Value::Object{{QStringLiteral("stepContent"), closing}, {QStringLiteral("applyType"), 1}}));
    };
    store.route(QStringLiteral("/payback/detail"), detailWith(QStringLiteral("短")));
    const auto shortOne = openCase<RPAfterSaleCompleteViewController>();
    const double shortTop = shortOne->casePanel->frame().top();
    store.route(QStringLiteral("/payback/detail"), detailWith(QString(300, QChar(u'长'))));
    const auto longOne = openCase<RPAfterSaleCompleteViewController>();
    // A 300-character closing text must push the case panel more than 20 points lower than a
    // one-character one.
    EXPECT_GT(longOne->casePanel->frame().top(), shortTop + 20);

    serveSteps(head({}));
    ASSERT_TRUE(tap(longOne->progressRow.get()));
    settle();
    const auto progress = std::dynamic_pointer_cast<RPAfterSaleDetailViewController>(top());
    ASSERT_TRUE(progress);
    // The progress row opens the progress screen with the same id the result screen was given.
    EXPECT_EQ(progress->payUserId, Value(42));
    replied();
    navigation->popViewController(false);
    settle();
    EXPECT_TRUE(waitForReplies());
    // Two openings make two detail requests; coming back from the progress screen does not ask
    // again.
    EXPECT_EQ(store.requests(QStringLiteral("/payback/detail")).size(), 2u) << "coming back loads nothing";
}

TEST_F(CaseScreensTest, ARefusedCaseSaysWhyAndCloses)
{
    // Both load paths are refused with the same message, so each screen opened below must show its
    // alert and go back to start on confirm.
    for (const char *path : {"/payback/stepList", "/payback/detail"}) {
        SCOPED_TRACE(path);
        store.route(QString::fromLatin1(path), Value(refusal(QStringLiteral("售后申请不存在"))));
    }
    openCase<RPAfterSaleDetailViewController>();
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    settle();
    EXPECT_EQ(top(), start);
    openCase<RPAfterSaleCompleteViewController>();
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    settle();
    EXPECT_EQ(top(), start);
}

}  // namespace
