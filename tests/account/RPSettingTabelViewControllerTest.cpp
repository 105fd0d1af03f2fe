/*
 * Drives the settings screen and the feedback form it opens. Each test pushes a screen onto
 * AccountFixture's navigation stack, taps its rows, buttons and alert buttons, and lets animations
 * and delayed steps run with settle or advance. It then checks what reached the test store, the
 * user defaults, the URL opener, the toasts and the analytics log. SetUp registers all three
 * screens before any test pushes one by its scene name. It also answers /insertSuggest with status
 * 0, so a test that needs a failed send reroutes that path itself. The feedback tests follow the
 * form's checks in order: empty text, untouched contact, contact length, then the store's answer.
 */
#include "account/RPSettingTabelViewController.h"

#include <gtest/gtest.h>

#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TableView.h"

#include "ui/shared/RPShareView.h"

#include "account/AccountFixture.h"
#include "account/RPAboutUsViewController.h"
#include "account/RPTicklingViewController.h"

#include "support/AnalyticsLog.h"

using platform::IndexPath;
using platform::Value;

namespace {

class SettingsScreensTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        // Each screen is registered here because the tests push screens by their scene name, and
        // taps on rows push the feedback and about screens by type.
        RPSettingTabelViewController::registerScene();
        RPTicklingViewController::registerScene();
        RPAboutUsViewController::registerScene();
        // This default success route means every feedback case that passes the form's checks gets
        // a status 0 reply; ASentFormClosesAFailedOneStays overrides it with a 500 and then
        // restores it.
        store.route(QStringLiteral("/insertSuggest"), Value::Object{{QStringLiteral("status"), 0}});
    }

    // Opens the feedback form straight onto the stack, without going through the settings row, so
    // the form tests start from root plus the form.
    std::shared_ptr<RPTicklingViewController> openFeedback()
    {
        return push<RPTicklingViewController>(QStringLiteral("RPTicklingViewController"));
    }
};

// Logged out, the table has four rows in this order: the review page, recommend, feedback, and
// about. Only the recommend row is left untapped here, so its analytics entry must not appear.
TEST_F(SettingsScreensTest, RowsOpenTheReviewPageFeedbackAndAboutWithoutALogin)
{
    const auto settings = push<RPSettingTabelViewController>(QStringLiteral("RPSettingTabelViewController"));
    EXPECT_FALSE(settings->exitBtn) << "no one logged in";
    platform::TableView &table = *settings->settingTableView;
    // The table starts under the 64-point bar and fills the rest of the 667-point screen, so it is
    // 603 high.
    EXPECT_EQ(table.frame(), QRectF(0, 64, 375, 667 - 64));
    ASSERT_EQ(table.numberOfRows(0), 4);

    // The opener is shared across tests, so its record is cleared first; the size check then
    // counts only this tap's URL.
    platform::UrlOpener::shared().clearOpenedUrls();
    ASSERT_TRUE(tap(table.cellForRow(IndexPath{0, 0}).get()));
    ASSERT_EQ(platform::UrlOpener::shared().openedUrls().size(), 1);
    EXPECT_EQ(platform::UrlOpener::shared().openedUrls().first().toString(),
              "itms-apps://127.0.0.1/WebObjects/MZStore.woa/wa/"
              "viewContentsUserReviews?type=Purple+Software&id=1000000001");

    ASSERT_TRUE(tap(table.cellForRow(IndexPath{0, 2}).get()));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<RPTicklingViewController>(top()));
    // The pop is unanimated so the next tap reaches the settings table immediately.
    navigation->popViewController(false);
    ASSERT_TRUE(tap(table.cellForRow(IndexPath{0, 3}).get()));
    settle();
    const auto about = std::dynamic_pointer_cast<RPAboutUsViewController>(top());
    ASSERT_TRUE(about);
    EXPECT_EQ(about->titleLbl->text(), "关于我们");
    // The log holds "Settings" from opening the screen, then one entry per tapped row in tap
    // order.
    EXPECT_EQ(recordedAnalytics(),
              (QStringList{QStringLiteral("Settings"), QStringLiteral("Give_us_a_high_praise"),
                           QStringLiteral("Give_feedback"), QStringLiteral("About_Us")}));
}

// Row 1 puts a backdrop on the settings view and a share panel over the lower half.
// timeForShareView slides the panel off the bottom, and the backdrop is dropped 0.3 s later.
TEST_F(SettingsScreensTest, RecommendingShowsTheSharePanelUntilItSlidesOut)
{
    const auto settings = push<RPSettingTabelViewController>(QStringLiteral("RPSettingTabelViewController"));
    ASSERT_TRUE(tap(settings->settingTableView->cellForRow(IndexPath{0, 1}).get()));
    settle();
    ASSERT_TRUE(settings->shareView);
    ASSERT_TRUE(settings->backView);
    EXPECT_EQ(settings->backView->superview(), settings->view().get());
    // The panel starts at half the 667 height, y = 333.5, and is 333.5 high.
    EXPECT_EQ(settings->shareView->frame(), QRectF(0, 667 / 2.0, 375, 667 / 2.0));
    EXPECT_EQ(settings->shareView->sharetitle, "如梵百货");
    EXPECT_EQ(settings->shareView->shareContent, "学生党必备省钱利器");
    EXPECT_EQ(settings->shareView->shareUrl, platform::Settings::current().hosts.webSite);
    // The share image bytes must decode to an image of non-zero width, not merely be present.
    EXPECT_TRUE(platform::Image::fromData(settings->shareView->shareImageData).size().width() > 0);

    // Strong references are kept here because the screen clears backView once the panel is gone,
    // and the test still needs to check the old backdrop's superview.
    const auto backdrop = settings->backView;
    const auto panel = settings->shareView;
    settings->timeForShareView();  // what a tap above the panel does
    // The frame is already the end frame right after the call: y = 667, just below the screen,
    // with a height of two thirds of the screen.
    EXPECT_EQ(panel->frame(), QRectF(0, 667, 375, 667 * 2 / 3.0)) << "where it slides to";
    // At 0.29 s the backdrop is still there; one more 0.01 s crosses the 0.3 s mark and removes
    // it.
    advance(0.29);
    EXPECT_TRUE(settings->backView);
    advance(0.01);
    EXPECT_FALSE(settings->backView);
    EXPECT_EQ(backdrop->superview(), nullptr);
    EXPECT_EQ(recordedAnalytics(),
              (QStringList{QStringLiteral("Settings"), QStringLiteral("Recommend_to_a_friend")}));
}

TEST_F(SettingsScreensTest, LogOutForgetsTheLoginWhateverTheStoreAnswers)
{
    struct Case {
        const char *name;
        TestReply reply;
    };
    // Only the store's reply changes between cases; the local outcome expected is the same for all
    // three, including a 503 with a plain-text body.
    const Case cases[] = {
        {"accepted", TestReply::json(Value::Object{{QStringLiteral("status"), 0}})},
        {"refused", TestReply::json(Value::Object{{QStringLiteral("status"), 3},
                                                  {QStringLiteral("errorInfo"), QStringLiteral("x")}})},
        {"store down", TestReply::raw(503, "text/plain", "down")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Logs in again on every pass, because the previous pass cleared the token.
        logIn();
        defaults().set(QStringLiteral("userDic"), Value::Object{{QStringLiteral("userId"), 9}});
        defaults().set(QStringLiteral("mobilephone"), QStringLiteral("13812345678"));
        store.route(QStringLiteral("/logout"), c.reply);
        const auto settings =
            push<RPSettingTabelViewController>(QStringLiteral("RPSettingTabelViewController"));
        ASSERT_TRUE(settings->exitBtn);
        // The button is 55 high at y = 617, so 5 points of it fall below the bottom of the 667
        // screen.
        EXPECT_EQ(settings->exitBtn->frame(), QRectF(0, 667 - 50, 375, 55));

        ASSERT_TRUE(tap(settings->exitBtn.get()));
        ASSERT_EQ(platform::ActionSheet::visibleSheets().size(), 1u);
        EXPECT_EQ(platform::ActionSheet::visibleSheets().front()->title(), "是否退出登录？");
        ASSERT_TRUE(tapAlertButton(QStringLiteral("否")));
        settle();
        // Answering the first alert button leaves the login alone; "tk" is the token logIn stores.
        EXPECT_EQ(defaults().value(QStringLiteral("token")), Value("tk"));

        ASSERT_TRUE(tap(settings->exitBtn.get()));
        settle();
        ASSERT_TRUE(tapAlertButton(QStringLiteral("是")));
        // /logout requests pile up across passes, so the wait targets exactly one more than were
        // already recorded.
        const int before = int(store.requests(QStringLiteral("/logout")).size());
        ASSERT_TRUE(waitForRequests(QStringLiteral("/logout"), before + 1));
        EXPECT_EQ(*store.lastRequest(QStringLiteral("/logout")).json,
                  Value(Value::Object{{QStringLiteral("token"), QStringLiteral("tk")}}));
        // The token is cleared only once the logout call has finished, so this polls instead of
        // checking once.
        ASSERT_TRUE(pumpUntil([] { return defaults().string(QStringLiteral("token")).isEmpty(); }));
        // Logging out removes userDic but keeps the stored phone number.
        EXPECT_FALSE(defaults().contains(QStringLiteral("userDic")));
        EXPECT_EQ(defaults().value(QStringLiteral("mobilephone")), Value("13812345678"));
        // The pop back to root comes after a delay: the screen is still on top at 0.9 s and gone
        // after a further settle.
        advance(0.9);
        EXPECT_EQ(top(), settings);
        settle(0.1);
        EXPECT_EQ(top(), root);
        EXPECT_EQ(overlays(*settings), 0);
    }

    // The login ended elsewhere while the settings were open: nothing to log out.
    logIn();
    const auto settings = push<RPSettingTabelViewController>(QStringLiteral("RPSettingTabelViewController"));
    defaults().set(QStringLiteral("token"), QString());
    ASSERT_TRUE(tap(settings->exitBtn.get()));
    settle();
    ASSERT_TRUE(tapAlertButton(QStringLiteral("是")));
    EXPECT_EQ(toasts(*settings), QStringList{QStringLiteral("你并未登录")});
    EXPECT_EQ(store.requests(QStringLiteral("/logout")).size(), 3u);
}

// The form checks run in order: the text must not be empty, then the contact must have been typed,
// then it must be at least 5 digits. With 5 to 10 digits the contact goes as qq and mobilephone is
// " ". With 11 digits it goes as mobilephone and qq is " ". The field refuses a twelfth digit.
TEST_F(SettingsScreensTest, FeedbackIsCheckedThenSentWithTheContactAsPhoneOrQQ)
{
    struct Case {
        const char *name;
        const char *text;
        const char *contact;  // nullptr: never touched
        bool deleteContact;   // typed and deleted again
        const char *toast;
        const char *phone;  // what is sent when the form goes
        const char *qq;
    };
    // The ten-digit case's text is three spaces and is still sent, so blank text passes the
    // empty-text check.
    const Case cases[] = {
        {"no feedback", "", nullptr, false, "没有填写意见哦", nullptr, nullptr},
        {"contact never touched", "好", nullptr, false, "留下您的联系方式", nullptr, nullptr},
        {"contact deleted", "好", "1", true, "请填写正确的号码", nullptr, nullptr},
        {"four digits", "好", "1234", false, "请填写正确的号码", nullptr, nullptr},
        {"five digits", "好", "12345", false, nullptr, " ", "12345"},
        {"ten digits", "   ", "1234567890", false, nullptr, " ", "1234567890"},
        {"eleven digits", "好", "13812345678", false, nullptr, "13812345678", " "},
        {"a twelfth is refused", "好", "138123456789", false, nullptr, "13812345678", " "},
    };
    logIn();
    // This stored Version is what goes out as appVersion.
    defaults().set(QStringLiteral("Version"), QStringLiteral("2.3.0"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a fresh form on top of root, so nothing typed in an earlier case
        // carries over.
        navigation->popToRootViewController(false);
        const auto form = openFeedback();
        type(*form->ideatextView, QString::fromUtf8(c.text));
        if (c.contact) {
            type(*form->contactTF, QString::fromLatin1(c.contact));
        }
        if (c.deleteContact) {
            // Deleting the single typed digit leaves the contact empty but touched. That produces
            // the wrong-number toast rather than the ask-for-a-contact toast.
            form->contactTF->deleteBackward();
        }
        const int before = int(store.requests(QStringLiteral("/insertSuggest")).size());
        ASSERT_TRUE(tap(form->rightItem.get()));
        if (c.toast) {
            EXPECT_EQ(toasts(*form), QStringList{QString::fromUtf8(c.toast)});
            // A toast means the form stopped before sending, so there is no request to wait for.
            continue;
        }
        ASSERT_TRUE(waitForRequests(QStringLiteral("/insertSuggest"), before + 1));
        const Value sent = *store.lastRequest(QStringLiteral("/insertSuggest")).json;
        EXPECT_EQ(sent, Value(Value::Object{{QStringLiteral("token"), QStringLiteral("tk")},
                                            {QStringLiteral("userId"), QStringLiteral("9")},
                                            {QStringLiteral("version"), QStringLiteral("9.0")},
                                            {QStringLiteral("versionName"), QStringLiteral("iOS正式版")},
                                            {QStringLiteral("content"), QString::fromUtf8(c.text)},
                                            {QStringLiteral("appVersion"), QStringLiteral("2.3.0")},
                                            {QStringLiteral("mobilephone"), QString::fromLatin1(c.phone)},
                                            {QStringLiteral("qq"), QString::fromLatin1(c.qq)}}));
        // Waits out this case's reply before the next case pops to root, so its toast or close
        // cannot leak into the next case.
        ASSERT_TRUE(waitForReplies());
    }
}

TEST_F(SettingsScreensTest, ASentFormClosesAFailedOneStays)
{
    const auto form = openFeedback();
    type(*form->ideatextView, QStringLiteral("太慢了"));
    type(*form->contactTF, QStringLiteral("12345"));
    // A 500 with a plain-text body is routed only for the first tap; the success route comes back
    // before the second.
    store.route(QStringLiteral("/insertSuggest"), TestReply::raw(500, "text/plain", "x"));
    ASSERT_TRUE(tap(form->rightItem.get()));
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(toasts(*form), QStringList{QStringLiteral("提交失败")});
    // A failed send keeps what was typed and shows only a toast, no alert.
    EXPECT_EQ(form->ideatextView->text(), "太慢了");
    EXPECT_TRUE(alertMessages().isEmpty());
    // Lets the failure toast run its course, so the later toast check sees only the success one.
    settle(1);

    store.route(QStringLiteral("/insertSuggest"), Value::Object{{QStringLiteral("status"), 0}});
    ASSERT_TRUE(tap(form->rightItem.get()));
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(toasts(*form), QStringList{QStringLiteral("提交成功")});
    // After a success the text and contact are emptied and the placeholder is shown again.
    EXPECT_EQ(form->ideatextView->text(), "");
    EXPECT_EQ(form->contactTF->text(), "");
    EXPECT_EQ(form->placeLabel->text(), "你有什么不爽统统告诉我们");
    settle(1);
    // Within a second of the success, the form has popped itself off the stack.
    EXPECT_EQ(top(), root);
}

TEST_F(SettingsScreensTest, FeedbackIsCutAtTwoHundredOnceAChineseCompositionIsConfirmed)
{
    const auto form = openFeedback();
    EXPECT_EQ(form->placeLabel->text(), "你有什么不爽统统告诉我们");
    form->ideatextView->insertText(QStringLiteral("好"));
    // Once any text is present, the placeholder label holds a single space.
    EXPECT_EQ(form->placeLabel->text(), " ");

    // Pasted: cut at once.
    form->ideatextView->insertText(QString(249, QChar(u'x')));
    // Pasting 249 characters after the one already there makes 250; the cut keeps the first 200,
    // that is 1 + 199.
    EXPECT_EQ(form->ideatextView->text(), QStringLiteral("好") + QString(199, QChar(u'x')));
    EXPECT_EQ(toasts(*form), QStringList{QStringLiteral("超过限制输入200个字符")});
    settle(1);

    // Composing in Chinese: nothing is cut until the syllable becomes a character.
    platform::Keyboard::shared().setPrimaryLanguage(
        QString::fromLatin1(platform::Keyboard::kSimplifiedChinese));
    // With the simplified Chinese keyboard active, marked text awaiting a choice is left uncut,
    // even at 250 characters.
    form->ideatextView->setText(QString(250, QChar(u'好')));
    form->ideatextView->setMarkedText(QStringLiteral("hao"));
    EXPECT_EQ(form->ideatextView->text().size(), 250);
    EXPECT_TRUE(toasts(*form).isEmpty());
    // Committing the syllable triggers the cut to 200 and the limit toast.
    form->ideatextView->insertText(QStringLiteral("好"));
    EXPECT_EQ(form->ideatextView->text(), QString(200, QChar(u'好')));
    EXPECT_EQ(toasts(*form), QStringList{QStringLiteral("超过限制输入200个字符")});
    // The keyboard is shared, so its language is reset to keep later tests on the default.
    platform::Keyboard::shared().setPrimaryLanguage(QString());
}

}  // namespace
