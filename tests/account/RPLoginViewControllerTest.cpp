/*
 * Tests for the login screen. Each test pushes a new RPLoginViewController through AccountFixture,
 * fills its two form fields, taps its buttons, and then checks toasts, alerts, the requests the
 * fixture's store recorded, the values left in defaults, and which screen is on top. Replies must
 * be routed with store.route before the tap that triggers them. After the tap, waitForRequests,
 * pumpUntil or settle let the asynchronous work and animations finish before anything is asserted.
 * sessionKeys snapshots the stored login state in one Value, so a test can compare it whole before
 * and after an attempt.
 */
#include "account/RPLoginViewController.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

#include "ui/base/MyTool.h"

#include "account/AccountFixture.h"
#include "account/RPFindPassWordViewController.h"
#include "account/RPLoginBottomView.h"
#include "account/RPLoginView.h"
#include "account/RPSigninViewController.h"

#include "support/AnalyticsLog.h"

using platform::Value;

namespace {

// The five defaults keys that a successful phone login writes. Both the success test and the
// refusal test compare exactly these.
const QString kSessionKeys[] = {QStringLiteral("token"), QStringLiteral("userId"),
                                QStringLiteral("mobilephone"), QStringLiteral("productCounts"),
                                QStringLiteral("userDic")};

class RPLoginViewControllerTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        // The screen is pushed on top of root, so after a successful login the test expects top()
        // to be root again.
        login = push<RPLoginViewController>(QStringLiteral("RPLoginViewController"));
    }

    // Types into the number field and then the password field through the fixture's type helper.
    // The form test clears both fields before each call because it reuses the same screen for
    // every case.
    void fill(const QString &number, const QString &password)
    {
        type(*login->loginView()->ruvanIDTextFild, number);
        type(*login->loginView()->passWordTextFild, password);
    }

    // What the session keys hold now.
    static Value sessionKeys()
    {
        Value::Object keys;
        for (const QString &key : kSessionKeys) {
            // Every key is put in the object, even one that defaults does not hold. Two snapshots
            // therefore also differ when a key is added.
            keys[key] = defaults().value(key);
        }
        return keys;
    }

    static Value loginReply()
    {
        // The userId is a number here, and the token travels under "result". The success test
        // shows how the screen turns these into stored strings and a separate user record.
        return Value::Object{
            {QStringLiteral("status"), 0},
            {QStringLiteral("result"), QStringLiteral("tk-1")},
            {QStringLiteral("userId"), 42},
            {QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
            {QStringLiteral("productCounts"), QStringLiteral("3")},
            {QStringLiteral("user"),
             Value::Object{{QStringLiteral("userId"), 42},
                           {QStringLiteral("userName"), QStringLiteral("小梵")},
                           {QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                           {QStringLiteral("telephone"), QStringLiteral("13900000000")},
                           {QStringLiteral("platformId"), QStringLiteral("0")},
                           {QStringLiteral("deviceId"), QStringLiteral("111")},
                           {QStringLiteral("profileImageUrl"), QStringLiteral("http://x/a.png")}}},
        };
    }

    std::shared_ptr<RPLoginViewController> login;
};

TEST_F(RPLoginViewControllerTest, FormIsCheckedBeforeAnythingIsSent)
{
    struct Case {
        const char *number;
        const char *password;
        const char *toast;
    };
    // Cases: a ten-digit number, an eleven-digit number starting with 12, and a valid number with
    // an empty password. Each must stop at a toast.
    const Case cases[] = {
        {"1381234567", "secret", "请输入正确手机号码"},
        {"12812345678", "secret", "请输入正确手机号码"},
        {"13812345678", "", "请输入密码"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        // Both fields are emptied so each case's text replaces the last one instead of adding to
        // it.
        login->loginView()->ruvanIDTextFild->setText(QString());
        login->loginView()->passWordTextFild->setText(QString());
        fill(QString::fromLatin1(c.number), QString::fromLatin1(c.password));
        ASSERT_TRUE(tap(login->loginView()->loginBtn.get()));
        EXPECT_EQ(toasts(*login).last(), QString::fromUtf8(c.toast));
        // Moves the fixture clock 1.1 s on before the next case taps again.
        advance(1.1);
    }
    // A number cleared with the field's clear button is no number.
    login->loginView()->ruvanIDTextFild->clear();
    ASSERT_TRUE(tap(login->loginView()->loginBtn.get()));
    EXPECT_EQ(toasts(*login).last(), "请输入正确手机号码");
    // None of the four taps may have reached the server.
    EXPECT_TRUE(store.requests(QStringLiteral("/login")).empty());
}

TEST_F(RPLoginViewControllerTest, LoginSendsFourKeysAndCarLevelAtTheMomentOfTheRequest)
{
    // A refusal is routed so that each round ends in an alert. That alert must be dismissed at the
    // end of the round before the next tap can run.
    store.route(QStringLiteral("/login"),
                Value::Object{{QStringLiteral("status"), -10},
                              {QStringLiteral("errorInfo"), QStringLiteral("密码错误")}});
    // The spaces are kept on purpose. The expected body shows the password is sent exactly as
    // typed, without trimming.
    fill(QStringLiteral("13812345678"), QStringLiteral(" pass word "));
    // CarLevel is read at each tap, not when the screen opened. When it is unset the body carries
    // "0"; when it is "2" the body carries "2".
    for (const auto &[carLevel, level] : {std::pair{Value(), "0"}, std::pair{Value("2"), "2"}}) {
        defaults().set(QStringLiteral("CarLevel"), carLevel);
        // The request count is taken before the tap so the wait is for this round's request only.
        const int before = int(store.requests(QStringLiteral("/login")).size());
        ASSERT_TRUE(tap(login->loginView()->loginBtn.get()));
        ASSERT_TRUE(waitForRequests(QStringLiteral("/login"), before + 1));
        EXPECT_EQ(*store.lastRequest(QStringLiteral("/login")).json,
                  Value(Value::Object{{QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                                      {QStringLiteral("passwd"), QStringLiteral(" pass word ")},
                                      {QStringLiteral("tokenContent"), MyTool::UDID()},
                                      {QStringLiteral("level"), QString::fromLatin1(level)}}));
        ASSERT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); }));
        ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    }
}

TEST_F(RPLoginViewControllerTest, SuccessWritesTheSessionKeysAndTheRecordThenPops)
{
    store.route(QStringLiteral("/login"), loginReply());
    // A stale record is stored first. The expected record has no "old" key, so a login replaces
    // the record instead of merging into it.
    defaults().set(QStringLiteral("userDic"), Value::Object{{QStringLiteral("old"), 1}});
    fill(QStringLiteral("13812345678"), QStringLiteral("secret"));
    ASSERT_TRUE(tap(login->loginView()->loginBtn.get()));
    ASSERT_TRUE(pumpUntil([&] { return toasts(*login).contains(QStringLiteral("登陆成功")); }));

    // Worked example from loginReply: the numeric userId 42 is stored at the top level as the
    // string "42" but stays 42 inside userDic. The token comes from "result". Inside userDic,
    // openId is "0" and telephone is not copied. productCounts "3" is stored as sent.
    EXPECT_EQ(sessionKeys(),
              Value(Value::Object{
                  {QStringLiteral("token"), QStringLiteral("tk-1")},
                  {QStringLiteral("userId"), QStringLiteral("42")},
                  {QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                  {QStringLiteral("productCounts"), QStringLiteral("3")},
                  {QStringLiteral("userDic"),
                   Value::Object{{QStringLiteral("token"), QStringLiteral("tk-1")},
                                 {QStringLiteral("tokenContent"), MyTool::UDID()},
                                 {QStringLiteral("deviceId"), QStringLiteral("111")},
                                 {QStringLiteral("platformId"), QStringLiteral("0")},
                                 {QStringLiteral("openId"), QStringLiteral("0")},
                                 {QStringLiteral("userId"), 42},
                                 {QStringLiteral("userName"), QStringLiteral("小梵")},
                                 {QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                                 {QStringLiteral("profileImageUrl"), QStringLiteral("http://x/a.png")}}},
              }));
    // settle runs the pop animation so the navigation checks below see its end state.
    settle();
    EXPECT_EQ(overlays(*login), 0);
    EXPECT_EQ(top(), root) << "the screen that asked for the login shows again";
    // Exactly one analytics event is recorded for one login.
    EXPECT_EQ(recordedAnalytics(), QStringList{QStringLiteral("Login")});
}

TEST_F(RPLoginViewControllerTest, RefusalShowsItsTextAndWritesNothing)
{
    struct Case {
        const char *name;
        TestReply reply;
        const char *alert;
    };
    // Three kinds of refusal: the server's own errorInfo is shown as it is, a status without text
    // falls back to a generic server message, and a non-JSON 502 gets a fixed network message.
    const Case cases[] = {
        {"wrong password",
         TestReply::json(Value::Object{{QStringLiteral("status"), -10},
                                       {QStringLiteral("errorInfo"), QStringLiteral("账号或密码错误")}}),
         "账号或密码错误"},
        {"no message", TestReply::json(Value::Object{{QStringLiteral("status"), 3}}), "服务器异常"},
        {"server down", TestReply::raw(502, "text/html", "<html>bad gateway</html>"),
         "如梵菌身体有点不适，需要休息一会儿~"},
    };
    // A stored mobilephone makes the snapshot non-empty. That is how the test proves a refusal
    // neither clears nor overwrites it.
    defaults().set(QStringLiteral("mobilephone"), QStringLiteral("13700000000"));
    const Value before = sessionKeys();
    fill(QStringLiteral("13812345678"), QStringLiteral("secret"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store.route(QStringLiteral("/login"), c.reply);
        ASSERT_TRUE(tap(login->loginView()->loginBtn.get()));
        ASSERT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); }));
        EXPECT_EQ(alertMessages(), QStringList{QString::fromUtf8(c.alert)});
        ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
        settle();
        EXPECT_EQ(overlays(*login), 0);
        EXPECT_EQ(sessionKeys(), before);
        EXPECT_EQ(top(), login);
        EXPECT_EQ(login->loginView()->ruvanIDTextFild->text(), "13812345678");
    }
}

TEST_F(RPLoginViewControllerTest, TheOtherWaysOnOpenFindPasswordAndSignUp)
{
    ASSERT_TRUE(tap(login->loginView()->forgetPSBtn.get()));
    settle();
    const auto find = std::dynamic_pointer_cast<RPFindPassWordViewController>(top());
    ASSERT_TRUE(find);
    // The forgot-password button opens the find-password screen with requestState 1 and its own
    // title.
    EXPECT_EQ(find->requestState, 1);
    EXPECT_EQ(find->titleLbl->text(), "找回密码");
    // The pop is not animated, so the register button can be tapped at once.
    navigation->popViewController(false);

    ASSERT_TRUE(tap(login->logBottomView()->registerBtn.get()));
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<RPSigninViewController>(top()));
}

TEST_F(RPLoginViewControllerTest, LayoutFollowsTheScreenAndLiftsTheFormOnlyOnSmallScreens)
{
    const auto &form = *login->loginView();
    // Geometry on the fixture's 375x667 screen: the scroll view starts below the 64-point bar, and
    // its height 667 - 114 leaves room for the 50-point bottom view at y 617.
    EXPECT_EQ(login->scrollView()->frame(), QRectF(0, 64, 375, 667 - 114));
    EXPECT_EQ(form.frame(), QRectF(18.5, 50, 375 - 37, 200));
    // 338 is the form width (375 - 37), so the button's x is 338 - 62.7 = 275.3.
    EXPECT_EQ(form.forgetPSBtn->frame(), QRectF(338 - 62.7, 172, 69, 23));
    EXPECT_EQ(login->logBottomView()->frame(), QRectF(0, 667 - 50, 375, 50));
    // Button i sits at x = i * (w/5.6 + w/16.2) + w/5.6. For i = 2 and w = 375 that is about 2 *
    // 90.11 + 66.96 = 247.2.
    EXPECT_EQ(login->outsideButton(2)->frame(),
              QRectF(2 * (375 / 5.6 + 375 / 16.2) + 375 / 5.6, 334, 62.5, 62.5));
    form.ruvanIDTextFild->becomeFirstResponder();
    settle();
    // On the tall screen, focusing the number field does not scroll the form.
    EXPECT_EQ(login->scrollView()->contentOffset(), QPointF(0, 0));

    // A new navigation and login screen are made after the switch to a 320x480 device, so this
    // screen is laid out for the small size.
    useDevice320x480();
    navigation = showInNavigation<RPBaseNavigationController>(root);
    login = push<RPLoginViewController>(QStringLiteral("RPLoginViewController"));
    login->loginView()->ruvanIDTextFild->becomeFirstResponder();
    settle();
    // On the small screen the form is lifted 40 points while the number field is focused, and it
    // drops back when focus is resigned.
    EXPECT_EQ(login->scrollView()->contentOffset(), QPointF(0, 40));
    login->loginView()->ruvanIDTextFild->resignFirstResponder();
    settle();
    EXPECT_EQ(login->scrollView()->contentOffset(), QPointF(0, 0));
}

TEST_F(RPLoginViewControllerTest, EyeShowsThePasswordOnTheFirstTap)
{
    const auto &form = *login->loginView();
    // The password starts hidden. Each tap on the eye toggles it, so the first tap shows it.
    EXPECT_TRUE(form.passWordTextFild->isSecureTextEntry());
    ASSERT_TRUE(tap(form.eyeBtn.get()));
    EXPECT_FALSE(form.passWordTextFild->isSecureTextEntry());
    ASSERT_TRUE(tap(form.eyeBtn.get()));
    EXPECT_TRUE(form.passWordTextFild->isSecureTextEntry());
}

TEST_F(RPLoginViewControllerTest, OutsideLoginSendsTheUidWithTheProvidersTokenAndStoresItsRecord)
{
    // Builds an authorisation reply with uid, icon and access token. Extra keys such as userName
    // or openId are merged in per case.
    const auto provider = [](const Value &extra) {
        Value reply = Value::Object{{QStringLiteral("status"), 0},
                                    {QStringLiteral("uid"), QStringLiteral("u-1")},
                                    {QStringLiteral("iconUrl"), QStringLiteral("http://x/i.png")},
                                    {QStringLiteral("accessToken"), QStringLiteral("at-1")}};
        for (const auto &[key, value] : extra.object()) reply.insert(key, value);
        return reply;
    };
    // The provider's user name has ten characters, and the expected body below carries only its
    // first eight.
    store.route(QStringLiteral("/outside-login/authorize"),
                provider(Value::Object{{QStringLiteral("userName"), QStringLiteral("微博用户_123456")}}));
    store.route(QStringLiteral("/login4platform"),
                Value::Object{
                    {QStringLiteral("status"), 0},
                    {QStringLiteral("token"), QStringLiteral("tk-o")},
                    {QStringLiteral("userId"), 7},
                    {QStringLiteral("user"),
                     Value::Object{{QStringLiteral("userId"), 7},
                                   {QStringLiteral("userName"), QStringLiteral("微博用户_1")},
                                   {QStringLiteral("telephone"), QStringLiteral("13900000000")},
                                   {QStringLiteral("mobilephone"), QStringLiteral("not this")},
                                   {QStringLiteral("platformId"), QStringLiteral("3")},
                                   {QStringLiteral("deviceId"), QStringLiteral("111")},
                                   {QStringLiteral("profileImageUrl"), QStringLiteral("http://x/i.png")}}}});
    defaults().set(QStringLiteral("mobilephone"), QStringLiteral("13700000000"));
    defaults().set(QStringLiteral("productCounts"), QStringLiteral("5"));

    ASSERT_TRUE(tap(login->outsideButton(0).get()));
    ASSERT_TRUE(waitForRequests(QStringLiteral("/login4platform")));
    EXPECT_EQ(*store.lastRequest(QStringLiteral("/outside-login/authorize")).json,
              Value(Value::Object{{QStringLiteral("platform"), QStringLiteral("sina")},
                                  {QStringLiteral("account"), QStringLiteral("this-phone")}}));
    // Button 0 authorises with platform "sina" and posts platformId "3". The body sends an empty
    // mobilephone and uses MyTool::deviceVersion() as deviceId, but MyTool::UDID() as
    // tokenContent.
    EXPECT_EQ(*store.lastRequest(QStringLiteral("/login4platform")).json,
              Value(Value::Object{{QStringLiteral("deviceId"), MyTool::deviceVersion()},
                                  {QStringLiteral("platformId"), QStringLiteral("3")},
                                  {QStringLiteral("openId"), QStringLiteral("u-1")},
                                  {QStringLiteral("screenName"), QStringLiteral("微博用户_123")},
                                  {QStringLiteral("mobilephone"), QString()},
                                  {QStringLiteral("profileImageUrl"), QStringLiteral("http://x/i.png")},
                                  {QStringLiteral("tokenContent"), MyTool::UDID()},
                                  {QStringLiteral("level"), QStringLiteral("0")},
                                  {QStringLiteral("accessToken"), QStringLiteral("at-1")}}));
    ASSERT_TRUE(pumpUntil([&] { return toasts(*login).contains(QStringLiteral("登录成功")); }));
    EXPECT_EQ(defaults().value(QStringLiteral("token")), Value("tk-o"));
    // userId 7 arrives as a number and is stored as the string "7", as in the phone login.
    EXPECT_EQ(defaults().value(QStringLiteral("userId")), Value("7"));
    EXPECT_EQ(defaults().value(QStringLiteral("mobilephone")), Value("13700000000"));
    EXPECT_EQ(defaults().value(QStringLiteral("productCounts")), Value("5"));
    const Value record = defaults().value(QStringLiteral("userDic"));
    EXPECT_EQ(record[QStringLiteral("openId")], Value("0")) << "Weibo gave no open id";
    // The record's mobilephone is taken from the user's telephone field, not from its mobilephone
    // field.
    EXPECT_EQ(record[QStringLiteral("mobilephone")], Value("13900000000"));
    EXPECT_EQ(record[QStringLiteral("token")], Value("tk-o"));
    settle();
    EXPECT_EQ(top(), root);

    // QQ gives an open id; a missing user name leaves `screenName` out.
    login = push<RPLoginViewController>(QStringLiteral("RPLoginViewController"));
    store.route(QStringLiteral("/outside-login/authorize"),
                provider(Value::Object{{QStringLiteral("openId"), QStringLiteral("oid-9")}}));
    ASSERT_TRUE(tap(login->outsideButton(2).get()));
    // The total count is now two, one per provider.
    ASSERT_TRUE(waitForRequests(QStringLiteral("/login4platform"), 2));
    const Value body = *store.lastRequest(QStringLiteral("/login4platform")).json;
    EXPECT_FALSE(body.contains(QStringLiteral("screenName")));
    // Button 2 posts platformId "2", and its openId reaches both the stored record and the
    // screen's openId().
    EXPECT_EQ(body[QStringLiteral("platformId")], Value("2"));
    ASSERT_TRUE(pumpUntil([&] { return toasts(*login).contains(QStringLiteral("登录成功")); }));
    EXPECT_EQ(defaults().value(QStringLiteral("userDic"))[QStringLiteral("openId")], Value("oid-9"));
    EXPECT_EQ(login->openId(), "oid-9");
}

TEST_F(RPLoginViewControllerTest, OutsideServiceFailuresShowTheirTextAndPostNothing)
{
    using platform::ShareService;
    struct Case {
        const char *name;
        std::optional<int> code;  // none: the provider answers
        TestReply provider;
        const char *toast;  // empty: nothing is shown
    };
    const TestReply account = TestReply::json(
        Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("uid"), QStringLiteral("u-1")}});
    const Case cases[] = {
        {"authorisation cancelled", ShareService::LoginAuthorizationCancelled, account, "您取消了登录授权"},
        {"login cancelled", ShareService::LoginCancelled, account, "您取消了登录"},
        {"no account", std::nullopt,
         TestReply::json(Value::Object{{QStringLiteral("status"), 1},
                                       {QStringLiteral("errorInfo"), QStringLiteral("x")}}),
         "获取账户失败"},
        {"provider down", std::nullopt, TestReply::raw(500, "text/plain", "down"), "网络错误"},
        {"a code the screen does not know", 5054, account, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A code makes the share service answer the login itself with that code. nullopt lets the
        // routed provider reply decide.
        ShareService::shared().answerLoginsWith(c.code);
        store.route(QStringLiteral("/outside-login/authorize"), c.provider);
        // The clock is moved 2 s before each case, and the toast list is snapshotted afterwards,
        // so the silent case has a fixed list to compare against.
        advance(2);
        const QStringList before = toasts(*login);
        ASSERT_TRUE(tap(login->outsideButton(1).get()));
        // An empty expected toast marks the case where nothing may appear.
        if (c.toast[0]) {
            ASSERT_TRUE(pumpUntil([&] { return toasts(*login).contains(QString::fromUtf8(c.toast)); }));
        } else {
            // The predicate is never true, so this only pumps events for the timeout to let any
            // late toast arrive.
            pumpUntil([] { return false; }, 100);
            EXPECT_EQ(toasts(*login), before) << "nothing is shown";
        }
    }
    EXPECT_TRUE(store.requests(QStringLiteral("/login4platform")).empty());
    // One share-service login was started for each of the five cases, yet none of them went on to
    // the platform login.
    EXPECT_EQ(ShareService::shared().loginRequests().size(), 5);

    // The store's refusal shows its text; nothing is stored.
    ShareService::shared().answerLoginsWith(std::nullopt);
    store.route(QStringLiteral("/outside-login/authorize"), account);
    store.route(QStringLiteral("/login4platform"),
                Value::Object{{QStringLiteral("status"), -13},
                              {QStringLiteral("errorInfo"), QStringLiteral("验证失败")}});
    ASSERT_TRUE(tap(login->outsideButton(1).get()));
    ASSERT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("验证失败")});
    // The fixture's defaults held no session here, so the absence of token and userDic shows that
    // the refused platform login stored nothing.
    EXPECT_FALSE(defaults().contains(QStringLiteral("token")));
    EXPECT_FALSE(defaults().contains(QStringLiteral("userDic")));
}

}  // namespace
