/*
 * Drives RPCommentViewController against a recorded request store on a 375 by 667 screen. Opening
 * it asks for comment page 1, lays out the list and the input bar, and brings up the keyboard
 * after a delay. Sending posts to /news/notice and then reloads the first page, while footer and
 * header pulls page through the comments. SetUp logs in user 42 and serves 23 comments, and single
 * tests reroute endpoints before open() when they need other answers. Helpers advance the
 * simulated clock so that later taps reach the list rather than the keyboard or a toast.
 */
#include "reports/RPCommentViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TextField.h"

#include "ui/base/RPBaseNavigationController.h"
#include "ui/base/UIColorHex.h"

#include "reports/RPProductCommentTableViewCell.h"

#include "ReportFixture.h"
#include "support/AnalyticsLog.h"

using platform::IndexPath;
using platform::Value;

namespace {

class RPCommentViewControllerTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        logIn(QStringLiteral("42"), QStringLiteral("tk"));
        routeComments(23);
        store.route(QStringLiteral("/news/notice"), success());
    }

    void TearDown() override
    {
        // settle runs first so that any reply still outstanding fails the test before the screen
        // and its navigation stack are released.
        EXPECT_TRUE(settle()) << "every reply the screen waits for arrives within the test";
        platform::Keyboard::shared().endEditing();
        screen.reset();
        navigation.reset();
        ReportFixture::TearDown();
    }

    // The report has `total` comments, 20 a page, numbered from 1, the newest first.
    void routeComments(int total)
    {
        store.route(QStringLiteral("/news/Comment/list"), [total](const RecordedRequest &request) {
            // Worked example with total 23: page 2 gives first = 20 and count = min(20, 3) = 3, so
            // comments 21 to 23. Page 3 gives first = 40 and count = max(0, −17) = 0, an empty
            // page.
            const qint64 page = request.json ? (*request.json)["currentPage"].intValue() : 0;
            const int first = int(page - 1) * 20;
            const int count = std::max(0, std::min(20, total - first));
            return TestReply::json(success({{"result", comments(first + 1, count)}, {"totalCount", total}}));
        });
    }

    void open()
    {
        // The screen is pushed onto a stack rooted at a plain RPBaseViewController, so tests can
        // check whether it leaves the stack.
        navigation = showInNavigation<RPBaseNavigationController>(std::make_shared<RPBaseViewController>());
        screen = std::make_shared<RPCommentViewController>();
        screen->setDailyId(QStringLiteral("501"));
        navigation->pushViewController(screen, false);
        ASSERT_TRUE(settle());
    }

    platform::TableView &table() const { return *screen->commentTableView; }

    // Lets the keyboard that opens by itself come up, and closes it again, so the list takes taps.
    void closeKeyboard()
    {
        advance(RPCommentViewController::kKeyboardDelay);
        platform::Keyboard::shared().endEditing();
        advance(RPCommentViewController::kBarAnimation);
    }

    // Lets a toast (which takes the touches while it shows) go.
    static void waitOutToast()
    {
        advance(RPBaseViewController::kToastDuration + platform::ProgressHUD::kAnimationDuration);
    }

    void type(const QString &text)
    {
        screen->textField->becomeFirstResponder();
        screen->textField->insertText(text);
    }

    bool send()
    {
        // The tap result is kept and settle still runs, so the replies the tap triggers arrive
        // before the test goes on. Failure is reported if the tap missed or a reply stayed
        // outstanding.
        const bool tapped = tap(screen->sendCommentbtn.get());
        return settle() && tapped;
    }

    std::shared_ptr<RPCommentViewController> screen;
};

TEST_F(RPCommentViewControllerTest, FirstPageShowsTheCommentsAndOpensTheKeyboardHalfASecondLater)
{
    open();
    // The first page sends currentPage as an integer, whereas later footer pages send it as text.
    const Value asked = lastBody(QStringLiteral("/news/Comment/list"));
    EXPECT_EQ(asked, (Value::Object{{"dailyId", "501"}, {"currentPage", 1}, {"number", 20}}));
    EXPECT_EQ(asked["currentPage"].type(), Value::Type::Integer);
    EXPECT_EQ(screen->titleLbl->text(), QStringLiteral("评论"));
    ASSERT_TRUE(screen->commentTableView);
    // The table fills the space between the 64-point bar and the 40-point input bar: 667 − 64 − 40
    // = 563 points high.
    EXPECT_EQ(table().frame(), QRectF(0, 64, 375, 667 - 64 - 40));
    EXPECT_EQ(table().numberOfRows(0), 20);
    EXPECT_EQ(screen->textBackGround->frame(), QRectF(0, 667 - 40, 375, 40));
    EXPECT_EQ(screen->textField->frame(), QRectF(10, 5, 375 - 80, 30));
    EXPECT_FALSE(screen->emptyView());

    // The keyboard opens at the half-second mark: not yet at 0.4 s, open at 0.5 s.
    advance(0.4);
    EXPECT_FALSE(screen->textField->isFirstResponder());
    advance(0.1);
    EXPECT_TRUE(screen->textField->isFirstResponder());
}

// The desktop's keyboard takes no room on the screen: while the field has it, the input bar stays at
// the bottom. A keyboard that takes room (here an accessory bar over it) lifts the bar by its height.
TEST_F(RPCommentViewControllerTest, InputBarFollowsTheKeyboardAndTheDimmedListClosesIt)
{
    open();
    advance(RPCommentViewController::kKeyboardDelay);
    ASSERT_TRUE(screen->textField->isFirstResponder());
    // While the field holds the keyboard, the dimming spaceView covers the list.
    EXPECT_FALSE(screen->spaceView->isHidden());
    advance(0.1);
    EXPECT_EQ(screen->textBackGround->presentationFrame(), QRectF(0, 667 - 40, 375, 40));

    ASSERT_TRUE(tap(screen->spaceView.get()));
    // A 44-point accessory view makes the keyboard take room. The bar's model frame jumps at once
    // to y = 667 − 40 − 44 = 583, while its presentation frame animates over 0.1 s.
    screen->textField->setInputAccessoryView(platform::View::make(QRectF(0, 0, 375, 44)));
    screen->textField->becomeFirstResponder();
    EXPECT_EQ(screen->textBackGround->frame(), QRectF(0, 667 - 40 - 44, 375, 40));
    advance(0.05);
    EXPECT_GT(screen->textBackGround->presentationFrame().top(), screen->textBackGround->top())
        << "halfway through its 0.1 s";
    advance(0.05);
    EXPECT_EQ(screen->textBackGround->presentationFrame(), screen->textBackGround->frame());
    EXPECT_TRUE(recordedAnalytics().contains(QStringLiteral("DailyReport_Textbox")));

    // A tap on the dimmed list ends editing, hides the dimming and returns the bar to the bottom.
    ASSERT_TRUE(tap(screen->spaceView.get()));
    EXPECT_FALSE(screen->textField->isFirstResponder());
    EXPECT_TRUE(screen->spaceView->isHidden());
    advance(0.1);
    EXPECT_EQ(screen->textBackGround->frame(), QRectF(0, 667 - 40, 375, 40));
}

TEST_F(RPCommentViewControllerTest, SendsACommentOrAnAnswerAndLoadsTheFirstPageAgain)
{
    struct Case {
        const char *name;
        int answeredRow;  // -1: a new comment
        Value parentUserId;
        const char *parentContent;
        const char *content;
    };
    // A new comment sends the integer 0 as parentUserId with an empty parentContent. An answer to
    // row 1 sends the text "2", the answered comment's text, and the content prefixed with the
    // reply placeholder.
    const Case cases[] = {
        {"a new comment", -1, 0, "", "好文章 "},
        {"an answer", 1, "2", "第2条评论", "回复读者2:好文章 "},
    };
    open();
    closeKeyboard();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int pagesBefore = requestCount(QStringLiteral("/news/Comment/list"));
        // Tapping another reader's comment enters reply mode: the placeholder names that reader
        // and the field takes the keyboard.
        if (c.answeredRow >= 0) {
            ASSERT_TRUE(tap(table().cellForRow(IndexPath{0, c.answeredRow}).get()));
            EXPECT_EQ(screen->textField->placeholder(), QStringLiteral("回复读者2:"));
            EXPECT_TRUE(screen->textField->isFirstResponder());
        }
        type(QStringLiteral("好文章 "));
        ASSERT_TRUE(send());
        const Value sent = lastBody(QStringLiteral("/news/notice"));
        EXPECT_EQ(sent, (Value::Object{{"dailyId", "501"},
                                       {"token", "tk"},
                                       {"parentUserId", c.parentUserId},
                                       {"userId", "42"},
                                       {"parentContent", c.parentContent},
                                       {"content", QString::fromUtf8(c.content)}}));
        // The type is checked on its own, so the integer 0 of a new comment and the text "2" of an
        // answer must each go out as that type.
        EXPECT_EQ(sent["parentUserId"].type(), c.parentUserId.type());
        EXPECT_EQ(toasts(screen->view().get()), QStringList{QStringLiteral("评论成功")});
        EXPECT_TRUE(screen->textField->text().isEmpty());
        EXPECT_EQ(screen->textField->placeholder(), QString()) << "reply mode ends with the send";
        EXPECT_TRUE(screen->parentUserId.isEmpty());
        EXPECT_EQ(requestCount(QStringLiteral("/news/Comment/list")), pagesBefore + 1)
            << "the first page again";
        // The toast must be gone before the next case's cell tap can reach the list.
        waitOutToast();
    }
    // Both sends log DailyReport_CommentSend, but only the answer logs DailyReport_CommentOther.
    EXPECT_EQ(recordedAnalytics().count(QStringLiteral("DailyReport_CommentSend")), 2);
    EXPECT_EQ(recordedAnalytics().count(QStringLiteral("DailyReport_CommentOther")), 1);
}

// An empty send shows a toast and makes no request. The button stays enabled, so a later send with
// text still goes out.
TEST_F(RPCommentViewControllerTest, EmptyTextIsRefusedAndTheButtonStillSendsLater)
{
    open();
    ASSERT_TRUE(send());
    EXPECT_EQ(toasts(screen->view().get()), QStringList{QStringLiteral("评论不能为空哟~")});
    EXPECT_EQ(requestCount(QStringLiteral("/news/notice")), 0);
    EXPECT_TRUE(screen->sendCommentbtn->isUserInteractionEnabled());

    waitOutToast();
    type(QStringLiteral("沙发"));
    ASSERT_TRUE(send());
    EXPECT_EQ(requestCount(QStringLiteral("/news/notice")), 1);
}

TEST_F(RPCommentViewControllerTest, TappingTheShoppersOwnCommentStartsNoAnswer)
{
    // The test treats row 2 as the shopper's own comment when logged in as user 3. Tapping it
    // starts no reply, and the text is sent as a new comment with parentUserId 0.
    logIn(QStringLiteral("3"), QStringLiteral("tk"));
    open();
    closeKeyboard();
    ASSERT_TRUE(tap(table().cellForRow(IndexPath{0, 2}).get()));
    EXPECT_TRUE(screen->parentUserId.isEmpty());
    EXPECT_TRUE(screen->textField->placeholder().isEmpty());
    EXPECT_FALSE(screen->textField->isFirstResponder());
    type(QStringLiteral("补充一句"));
    ASSERT_TRUE(send());
    EXPECT_EQ(lastBody(QStringLiteral("/news/notice"))["parentUserId"], Value(0));
}

TEST_F(RPCommentViewControllerTest, RefusedSendSaysWhyAndKeepsTheText)
{
    struct Case {
        const char *name;
        int answeredRow;
        const char *toast;
    };
    const Case cases[] = {{"a new comment: the server's message", -1, "内容违规"},
                          {"an answer: a fixed message", 0, "网络不好，请稍后再试"}};
    // Every send is refused here. A new comment shows the server's message and an answer shows a
    // fixed one; in both cases the typed text and the enabled button stay.
    store.route(QStringLiteral("/news/notice"), refusal(1, QStringLiteral("内容违规")));
    open();
    closeKeyboard();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answeredRow >= 0) {
            ASSERT_TRUE(tap(table().cellForRow(IndexPath{0, c.answeredRow}).get()));
        }
        // The field is emptied first, because the text of the previous refused send is kept.
        screen->textField->setText(QString());
        type(QStringLiteral("再说一遍"));
        ASSERT_TRUE(send());
        EXPECT_EQ(toasts(screen->view().get()), QStringList{QString::fromUtf8(c.toast)});
        EXPECT_EQ(screen->textField->text(), QStringLiteral("再说一遍"));
        EXPECT_TRUE(screen->sendCommentbtn->isUserInteractionEnabled());
        waitOutToast();
        // Editing ends so the next case's cell tap reaches the list.
        platform::Keyboard::shared().endEditing();
    }
}

TEST_F(RPCommentViewControllerTest, SendButtonLooksActiveWhileTheFieldHoldsText)
{
    open();
    // Active means a yellow #ffde00 background with no border. That look holds only while the
    // field is being edited and holds text; resigning keeps the text in commentDetail but drops
    // the look.
    const auto looksActive = [this] {
        return screen->sendCommentbtn->backgroundColor() ==
                   UIColorHex::colorWithCSS(QStringLiteral("#ffde00")) &&
               screen->sendCommentbtn->borderWidth() == 0;
    };
    EXPECT_FALSE(looksActive());
    type(QStringLiteral("好"));
    EXPECT_TRUE(looksActive());
    screen->textField->deleteBackward();
    EXPECT_FALSE(looksActive()) << "the last character went";
    screen->textField->insertText(QStringLiteral("好"));
    screen->textField->resignFirstResponder();
    EXPECT_FALSE(looksActive()) << "editing ended";
    EXPECT_EQ(screen->commentDetail, QStringLiteral("好"));
    screen->textField->becomeFirstResponder();
    EXPECT_TRUE(looksActive()) << "editing a field that holds text";
}

TEST_F(RPCommentViewControllerTest, ReportWithoutCommentsInvitesTheFirstAndShowsTheListAfterIt)
{
    // With no comments the screen shows emptyView and builds no table. After a send, the reload
    // builds the table later in the subviews than the empty view, so it draws over it.
    routeComments(0);
    open();
    ASSERT_TRUE(screen->emptyView());
    EXPECT_FALSE(screen->commentTableView);
    advance(RPCommentViewController::kKeyboardDelay);
    EXPECT_TRUE(screen->textField->isFirstResponder());

    routeComments(1);
    type(QStringLiteral("沙发"));
    ASSERT_TRUE(send());
    ASSERT_TRUE(screen->commentTableView);
    const auto &views = screen->view()->subviews();
    // Gives a view's index among the screen's subviews; a larger index is drawn later.
    const auto position = [&views](const platform::View *view) {
        return std::find_if(views.begin(), views.end(), [view](const auto &v) { return v.get() == view; }) -
               views.begin();
    };
    EXPECT_GT(position(screen->commentTableView.get()), position(screen->emptyView().get()));
    EXPECT_EQ(table().numberOfRows(0), 1);
}

TEST_F(RPCommentViewControllerTest, NextPagesUntilAnEmptyOneAndAPullDownOffersMoreAgain)
{
    open();
    platform::RefreshFooter &footer = *table().refreshFooter();
    // Page 2 holds comments 21 to 23, so the list grows to 23 and the footer returns to idle.
    pull(footer);
    ASSERT_TRUE(settle());
    const Value second = lastBody(QStringLiteral("/news/Comment/list"));
    EXPECT_EQ(second["currentPage"], Value("2")) << "a text";
    EXPECT_EQ(table().numberOfRows(0), 23);
    EXPECT_EQ(footer.state(), platform::RefreshControl::State::Idle);

    // Page 3 is empty, which sets NoMoreData. The header pull then reloads only page 1 (20 rows)
    // and makes the footer idle again.
    pull(footer);
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastBody(QStringLiteral("/news/Comment/list"))["currentPage"], Value("3"));
    EXPECT_EQ(footer.state(), platform::RefreshControl::State::NoMoreData);
    EXPECT_EQ(table().numberOfRows(0), 23);

    pull(*table().refreshHeader());
    ASSERT_TRUE(settle());
    EXPECT_EQ(table().numberOfRows(0), 20);
    EXPECT_EQ(footer.state(), platform::RefreshControl::State::Idle);
}

TEST_F(RPCommentViewControllerTest, RefusedNextPageIsAskedForAgainAtTheNextPull)
{
    open();
    platform::RefreshFooter &footer = *table().refreshFooter();
    // A refused next page shows the server's message in an alert whose button closes only the
    // alert. The footer returns to idle and the next pull asks for page 2 again.
    store.route(QStringLiteral("/news/Comment/list"), refusal(1, QStringLiteral("服务繁忙")));
    pull(footer);
    ASSERT_TRUE(settle());
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("服务繁忙")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(navigation->topViewController(), screen) << "only the alert closes";
    EXPECT_EQ(footer.state(), platform::RefreshControl::State::Idle);

    routeComments(23);
    pull(footer);
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastBody(QStringLiteral("/news/Comment/list"))["currentPage"], Value("2"));
    EXPECT_EQ(table().numberOfRows(0), 23);
}

TEST_F(RPCommentViewControllerTest, RefusedFirstPageClosesTheScreenWithItsAlert)
{
    routeComments(0);
    // A refused first page closes the screen once its alert is confirmed; advance(1) gives the
    // screen time to leave the stack.
    store.route(QStringLiteral("/news/Comment/list"), refusal(-6, QStringLiteral("登录已失效")));
    open();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("登录已失效")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    advance(1);
    EXPECT_NE(navigation->topViewController(), screen);
}

TEST_F(RPCommentViewControllerTest, CommentRowShowsItsAuthorDayAndTextOnAGrowingCard)
{
    // One comment with a null name, an empty picture address and 60 characters of text.
    store.route(QStringLiteral("/news/Comment/list"),
                success({{"result", Value::Array{Value::Object{{"userId", 7},
                                                               {"screenName", nullptr},
                                                               {"profileImageUrl", ""},
                                                               {"content", QString(60, QChar(0x8BC4))},
                                                               {"createTime", 0}}}}}));
    open();
    const auto row =
        std::dynamic_pointer_cast<RPProductCommentTableViewCell>(table().cellForRow(IndexPath{0, 0}));
    ASSERT_TRUE(row);
    const auto comment = screen->entity->commentList.front();
    // The text height is a whole number of 15-point lines, and the card is h + 70 high with the
    // text at y = 52.5 and the separator at h + 65. For three lines, h = 45 gives a 115-point row
    // with the line at y = 110.
    const double h = comment->getCommentHeight(platform::screen::width());
    EXPECT_EQ(std::fmod(h, 15), 0);
    EXPECT_GT(h, 15) << "a long text takes several lines";
    EXPECT_EQ(table().rectForRow(IndexPath{0, 0}).height(), h + 70);
    EXPECT_EQ(row->baseView->frame(), QRectF(0, 0, 375, h + 70));
    EXPECT_EQ(row->conTextLabel->frame(), QRectF(65, 20.5 + 32, 375 - 80, h));
    EXPECT_EQ(row->lineView->frame(), QRectF(65, h + 65, 375 - 80, 0.5));
    EXPECT_TRUE(row->nameLabel->text().isEmpty()) << "a null name shows nothing";
    EXPECT_FALSE(row->infoIamgeView->image().isNull()) << "the placeholder stays without an address";
    row->setSelected(true, false);
    EXPECT_EQ(row->selectionStyle(), platform::TableViewCell::SelectionStyle::None);
}

}  // namespace
