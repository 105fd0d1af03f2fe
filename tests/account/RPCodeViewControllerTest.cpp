/*
 * Drives the SMS account screens (the sign-up and find/bind number steps, the verify and code
 * steps, and the password and reset steps) against a scripted store whose routes return canned
 * replies. Each test pushes a screen, either by class name or built in code with its inputs
 * already set. It then types into the screen's entry view and taps next. Finally it pumps the
 * event loop and the fake clock to check the requests sent, toasts, alerts, loading overlays, the
 * top screen and saved defaults. The token route is set in SetUp because the number and resend
 * steps ask for a token before they send.
 */
#include "account/RPCodeViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"

#include "ui/base/MyTool.h"

#include "account/AccountFixture.h"
#include "account/RPPassWordViewController.h"
#include "account/RPResettingPsViewController.h"
#include "account/RPSigninView.h"
#include "account/RPVerifyViewController.h"

using platform::Value;

namespace {

// Builds a successful send reply: status 0, the token the next screen should carry, and a result
// that stays a default Value unless a code is given; a reply whose result holds a code is what
// makes later screens compare the typed code on the device.
Value sent(const QString &token, const Value &code = Value())
{
    Value reply = Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("token"), token}};
    reply.insert(QStringLiteral("result"), code);
    return reply;
}

// Builds a refused reply with a non-zero status and errorInfo text; the screens turn the same
// refusal into a toast, an alert or nothing depending on the status and on which screen sent the
// request.
Value refusal(int status, const QString &text = QStringLiteral("refused"))
{
    return Value::Object{{QStringLiteral("status"), status}, {QStringLiteral("errorInfo"), text}};
}

class SmsScreensTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        // Every test starts with the token step answering T1; routeSmsToken can be called again to
        // answer with another token, as the resend test does with T9.
        routeSmsToken(QStringLiteral("T1"));
    }

    void routeSmsToken(const QString &token)
    {
        store.route(QStringLiteral("/sms/generateSMSToken"),
                    Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("token"), token}});
    }

    // Works for any SmsEntryScreen because each screen here keeps its field and buttons in an
    // RPSigninView; the pointer from entryView() is dereferenced without a check.
    static RPSigninView &entryOf(const SmsEntryScreen &screen) { return *screen.entryView(); }

    template <class Screen>
    std::shared_ptr<Screen> pushInCode(const std::function<void(Screen &)> &inputs)
    {
        // The inputs are applied before the push, so whatever the screen builds when it appears
        // already reads them; layoutIfNeeded then gives frames and views for the assertions.
        auto screen = std::make_shared<Screen>();
        inputs(*screen);
        navigation->pushViewController(screen, false);
        window().layoutIfNeeded();
        return screen;
    }

    std::shared_ptr<RPVerifyViewController> verifyScreen(const QString &code)
    {
        // An empty code means the store judges the typed code later; a non-empty one is compared
        // on the device before the password step.
        return pushInCode<RPVerifyViewController>([&code](RPVerifyViewController &verify) {
            verify.phoneStr = QStringLiteral("13812345678");
            verify.tokenStr = QStringLiteral("T1");
            verify.codeStr = code;
        });
    }

    std::shared_ptr<RPCodeViewController> codeScreen(int tie)
    {
        // tie selects the screen's mode as the tests use it: 1 comes from a password reset, 2
        // binds the number, and 5 does nothing on next.
        return pushInCode<RPCodeViewController>([tie](RPCodeViewController &code) {
            code.labelStr = QStringLiteral("13812345678");
            code.tokenStr = QStringLiteral("T1");
            code.tie = tie;
        });
    }

    // Types into the screen's field and taps its next button.
    void enterAndGoOn(SmsEntryScreen &screen, const QString &text)
    {
        // The whole text is typed before the tap, so a field that enables next only when full gets
        // the chance to do so first.
        type(*entryOf(screen).codeTF, text);
        ASSERT_TRUE(tap(entryOf(screen).nextBtn.get()));
    }
};

TEST_F(SmsScreensTest, NumberStepSendsTheCodeAndOpensTheCodeStepASecondLater)
{
    store.route(QStringLiteral("/sendToPhoneWithToken"), sent(QStringLiteral("T2")));
    const auto signUp = push<RPSigninViewController>(QStringLiteral("RPSigninViewController"));
    EXPECT_EQ(signUp->titleLbl->text(), "注册新用户");
    EXPECT_EQ(entryOf(*signUp).frame(), QRectF(0, 74, 375, 170));
    EXPECT_EQ(entryOf(*signUp).textBaseView->frame().topLeft(), QPointF(0, 0));
    EXPECT_EQ(entryOf(*signUp).codeTF->placeholder(), "输入您的手机号码");

    // Ten digits leave next disabled; the eleventh digit, typed by enterAndGoOn, enables it and
    // sends.
    type(*entryOf(*signUp).codeTF, QStringLiteral("1381234567"));
    EXPECT_FALSE(entryOf(*signUp).nextBtn->isEnabled());
    enterAndGoOn(*signUp, QStringLiteral("8"));
    ASSERT_TRUE(waitForRequests(QStringLiteral("/sendToPhoneWithToken")));
    const RecordedRequest send = store.lastRequest(QStringLiteral("/sendToPhoneWithToken"));
    EXPECT_EQ(send.method, "GET");
    // The send carries T1 from SetUp's token step and the full eleven-digit number as query
    // parameters of a GET.
    EXPECT_EQ(send.query(QStringLiteral("token")), "T1");
    EXPECT_EQ(send.query(QStringLiteral("phone")), "13812345678");
    ASSERT_TRUE(pumpUntil([&] { return !toasts(*signUp).isEmpty(); }));
    EXPECT_EQ(toasts(*signUp), QStringList{QStringLiteral("验证码已发送，请注意查收")});

    // The verify screen is pushed one second after the toast: at 0.9 s the sign-up screen is still
    // on top, and 0.1 s more reaches the push.
    advance(0.9);
    EXPECT_EQ(top(), signUp);
    settle(0.1);
    const auto verify = std::dynamic_pointer_cast<RPVerifyViewController>(top());
    ASSERT_TRUE(verify);
    EXPECT_EQ(verify->phoneStr, "13812345678");
    // The token handed on is the send reply's T2, not the token step's T1; the code stays empty
    // because sent() was given none.
    EXPECT_EQ(verify->tokenStr, "T2") << "the send's token";
    EXPECT_EQ(verify->codeStr, "") << "the store keeps the code";
    EXPECT_EQ(entryOf(*verify).phoneLabel->text(), "13812345678");
}

// Each case runs on both number screens, since the same refusal status is answered with a
// different toast by each, and a 502 transport failure gives no toast at all. In every case the
// overlay is gone and the screen stays on top.
TEST_F(SmsScreensTest, NumberStepsAnswerEachStatusTheirOwnWayAndStay)
{
    struct Case {
        const char *name;
        TestReply reply;
        const char *signUp;      // toast of the sign-up number screen; nullptr: none
        const char *findOrBind;  // of the find/bind number screen
    };
    const Case cases[] = {
        {"too often", TestReply::json(refusal(-42)), "号码发送频繁", "号码频繁发送,30秒后再试"},
        {"registered", TestReply::json(refusal(-12)), "手机已注册", "该号码已经注册过,无法绑定"},
        {"stale token", TestReply::json(refusal(-9, QStringLiteral("验证码已失效"))), "验证码已失效",
         "验证码已失效"},
        {"transport failure", TestReply::raw(502, "text/html", "x"), nullptr, nullptr},
    };
    const auto signUp = push<RPSigninViewController>(QStringLiteral("RPSigninViewController"));
    const auto find = push<RPFindPassWordViewController>(QStringLiteral("RPFindPassWordViewController"));
    // Bind mode is set once, and the screen is popped so the loop can put either screen back above
    // the root on its own.
    find->requestState = RPFindPassWordViewController::kBindPhone;
    navigation->popViewController(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store.route(QStringLiteral("/sendToPhoneWithToken"), c.reply);
        for (const auto &[screen, toast] :
             {std::pair<std::shared_ptr<SmsNumberScreen>, const char *>{signUp, c.signUp},
              {find, c.findOrBind}}) {
            // Resetting the stack to the root and this one screen keeps top() about this screen
            // alone.
            navigation->setViewControllers({root, screen}, false);
            window().layoutIfNeeded();
            // The store keeps every earlier request, so the wait targets one more than the count
            // taken here.
            const int before = int(store.requests(QStringLiteral("/sendToPhoneWithToken")).size());
            enterAndGoOn(*screen, QStringLiteral("13812345678"));
            ASSERT_TRUE(waitForRequests(QStringLiteral("/sendToPhoneWithToken"), before + 1));
            ASSERT_TRUE(waitForReplies());
            settle();
            EXPECT_EQ(overlays(*screen), 0);
            EXPECT_EQ(toasts(*screen).isEmpty() ? QString() : toasts(*screen).first(),
                      toast ? QString::fromUtf8(toast) : QString());
            EXPECT_EQ(top(), screen);
            // Moving the clock past a second before the next round lets this round's toast go, so
            // the next round reads only its own toast.
            advance(1.1);
        }
    }
    // A refused token step shows the store's text and sends nothing.
    store.route(QStringLiteral("/sms/generateSMSToken"), refusal(1, QStringLiteral("稍后再试")));
    const int before = int(store.requests(QStringLiteral("/sendToPhoneWithToken")).size());
    enterAndGoOn(*find, QStringLiteral("13812345678"));
    ASSERT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("稍后再试")});
    EXPECT_EQ(int(store.requests(QStringLiteral("/sendToPhoneWithToken")).size()), before);
}

// requestState 3 is neither named mode: the field has no placeholder and even a second after next
// no token is asked for. kFindPassword sends to /sendToPhone4Psword, and the reply's code 4321
// reaches a code screen in mode 1.
TEST_F(SmsScreensTest, FindScreenSendsByItsModeAndAnUnknownModeSendsNothing)
{
    store.route(QStringLiteral("/sendToPhone4Psword"), sent(QStringLiteral("T2"), QStringLiteral("4321")));
    auto find = push<RPFindPassWordViewController>(QStringLiteral("RPFindPassWordViewController"));
    find->requestState = 3;
    // The screen is pushed again after its mode is set, since the placeholder and what next does
    // depend on requestState.
    navigation->setViewControllers({root}, false);
    navigation->pushViewController(find, false);
    window().layoutIfNeeded();
    EXPECT_EQ(entryOf(*find).codeTF->placeholder(), "");
    enterAndGoOn(*find, QStringLiteral("13812345678"));
    settle(1);
    EXPECT_TRUE(store.requests(QStringLiteral("/sms/generateSMSToken")).empty());

    find = push<RPFindPassWordViewController>(QStringLiteral("RPFindPassWordViewController"));
    find->requestState = RPFindPassWordViewController::kFindPassword;
    navigation->setViewControllers({root}, false);
    navigation->pushViewController(find, false);
    window().layoutIfNeeded();
    EXPECT_EQ(entryOf(*find).codeTF->placeholder(), "输入您注册过的手机号");
    enterAndGoOn(*find, QStringLiteral("13812345678"));
    ASSERT_TRUE(waitForRequests(QStringLiteral("/sendToPhone4Psword")));
    ASSERT_TRUE(pumpUntil([&] { return !toasts(*find).isEmpty(); }));
    settle(1);
    const auto code = std::dynamic_pointer_cast<RPCodeViewController>(top());
    ASSERT_TRUE(code);
    EXPECT_EQ(code->tie, 1);
    EXPECT_EQ(code->labelStr, "13812345678");
    EXPECT_EQ(code->codeStr, "4321") << "a reply that carries a code hands it on";
}

// The resend button counts down from 60 once a second. When it reaches zero it shows the ready
// title, turns enabled, gains a border and narrows from 120 to 80 wide, and the field widens by
// the same 40 points. On the code screen the button is 40 tall at y 0. Covering and uncovering the
// screen ends the countdown.
TEST_F(SmsScreensTest, ResendWaitsSixtySecondsOnTheClockAndIsOfferedAgainWhenTheScreenReturns)
{
    const auto verify = verifyScreen(QString());
    const platform::Button &resend = *entryOf(*verify).aginaBtn;
    EXPECT_EQ(resend.currentTitle(), "60秒后重新获取");
    EXPECT_FALSE(resend.isEnabled());
    EXPECT_EQ(resend.borderWidth(), 0);
    EXPECT_EQ(resend.frame(), QRectF(375 - 130, 10, 120, 20));
    EXPECT_EQ(entryOf(*verify).codeTF->width(), 375 - 155);
    // After 59 of the 60 seconds, one second is left.
    advance(59);
    EXPECT_EQ(resend.currentTitle(), "1秒后重新获取");
    advance(1);
    EXPECT_EQ(resend.currentTitle(), "重新获取");
    EXPECT_TRUE(resend.isEnabled());
    EXPECT_EQ(resend.borderWidth(), 1);
    EXPECT_EQ(resend.frame(), QRectF(375 - 90, 10, 80, 20));
    EXPECT_EQ(entryOf(*verify).codeTF->width(), 375 - 115);

    // The find/bind code screen counts in a taller button; leaving it ends the wait.
    const auto code = codeScreen(2);
    advance(5);
    EXPECT_EQ(entryOf(*code).aginaBtn->currentTitle(), "55秒后重新获取");
    EXPECT_EQ(entryOf(*code).aginaBtn->frame(), QRectF(375 - 130, 0, 120, 40));
    // Another screen covers the code screen for a second and is popped, which is what resets the
    // countdown to ready.
    navigation->pushViewController(std::make_shared<RPBaseViewController>(), false);
    advance(1);
    navigation->popViewController(false);
    window().layoutIfNeeded();
    EXPECT_EQ(entryOf(*code).aginaBtn->currentTitle(), "重新获取");
    EXPECT_TRUE(entryOf(*code).aginaBtn->isEnabled());
    EXPECT_EQ(entryOf(*code).codeTF->text(), "") << "a new, empty entry view";
    // Two more seconds leave the title ready, so no countdown started again after the return.
    advance(2);
    EXPECT_EQ(entryOf(*code).aginaBtn->currentTitle(), "重新获取");
}

TEST_F(SmsScreensTest, CodeIsComparedOnTheDeviceOnlyWhenAReplyCarriedOne)
{
    // With code 1234 from a reply, 1235 is refused on the device with a toast and no request.
    auto verify = verifyScreen(QStringLiteral("1234"));
    enterAndGoOn(*verify, QStringLiteral("1235"));
    EXPECT_EQ(toasts(*verify), QStringList{QStringLiteral("验证码输入错误")});
    advance(1.1);
    // After the field is cleared, next is disabled again.
    entryOf(*verify).codeTF->clear();
    EXPECT_FALSE(entryOf(*verify).nextBtn->isEnabled());
    // insertText stands for a paste of six digits; the field keeps only the first four, so it
    // holds 1234 and next works again.
    entryOf(*verify).codeTF->insertText(QStringLiteral("123456"));  // pasted
    EXPECT_EQ(entryOf(*verify).codeTF->text(), "1234");
    ASSERT_TRUE(tap(entryOf(*verify).nextBtn.get()));
    settle();
    auto password = std::dynamic_pointer_cast<RPPassWordViewController>(top());
    ASSERT_TRUE(password);
    // The password screen receives the phone, the token T1 and the typed code, for the store to
    // judge.
    EXPECT_EQ(password->phoneNumberStr, "13812345678");
    EXPECT_EQ(password->token, "T1");
    EXPECT_EQ(password->typedCode, "1234");

    // Without a code from the store any four characters go on; the store judges them.
    navigation->setViewControllers({root}, false);
    verify = verifyScreen(QString());
    enterAndGoOn(*verify, QStringLiteral("9999"));
    settle();
    password = std::dynamic_pointer_cast<RPPassWordViewController>(top());
    ASSERT_TRUE(password);
    EXPECT_EQ(password->typedCode, "9999");
}

// A refused resend shows its errorInfo as an alert and leaves the verify screen's T1 token, its
// code 1234 and the ready button as they were. A later successful resend takes T9 and 5678, shows
// the sent toast and restarts the 60-second countdown.
TEST_F(SmsScreensTest, AFailedResendKeepsTheEarlierTokenAndCode)
{
    const auto verify = verifyScreen(QStringLiteral("1234"));
    // The full 60 seconds make the resend button tappable.
    advance(60);
    routeSmsToken(QStringLiteral("T9"));
    store.route(QStringLiteral("/sendToPhoneWithToken"),
                refusal(-42, QStringLiteral("号码频繁发送,30秒后再试")));
    ASSERT_TRUE(tap(entryOf(*verify).aginaBtn.get()));
    ASSERT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("号码频繁发送,30秒后再试")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(verify->tokenStr, "T1");
    EXPECT_EQ(verify->codeStr, "1234");
    EXPECT_EQ(entryOf(*verify).aginaBtn->currentTitle(), "重新获取");

    store.route(QStringLiteral("/sendToPhoneWithToken"), sent(QStringLiteral("T9"), QStringLiteral("5678")));
    ASSERT_TRUE(tap(entryOf(*verify).aginaBtn.get()));
    ASSERT_TRUE(pumpUntil([&] { return verify->tokenStr == QLatin1String("T9"); }));
    EXPECT_EQ(verify->codeStr, "5678");
    EXPECT_EQ(toasts(*verify), QStringList{QStringLiteral("验证码已发送，请注意查收")});
    EXPECT_EQ(entryOf(*verify).aginaBtn->currentTitle(), "60秒后重新获取");

    // The find/bind code screen passes over a refused resend in silence.
    const auto code = codeScreen(2);
    advance(60);
    store.route(QStringLiteral("/sendToPhoneWithToken"), refusal(-12));
    ASSERT_TRUE(tap(entryOf(*code).aginaBtn.get()));
    // Three sends in all: the refused and the accepted resend from the verify screen, then this
    // one.
    ASSERT_TRUE(waitForRequests(QStringLiteral("/sendToPhoneWithToken"), 3));
    ASSERT_TRUE(waitForReplies());
    settle();
    EXPECT_TRUE(toasts(*code).isEmpty());
    EXPECT_TRUE(alertMessages().isEmpty());
}

// The password step needs six characters: with five, next stays disabled, and calling next()
// directly only shows the length toast. With six it posts the password, the device fields and the
// token and code from the earlier steps. A refusal alerts and saves nothing; success logs in with
// the same password and saves the phone.
TEST_F(SmsScreensTest, PasswordStepSendsTheTypedCodeAndLogsInByItself)
{
    store.route(QStringLiteral("/setPsword"), refusal(-11, QStringLiteral("验证码输入错误")));
    const auto password = pushInCode<RPPassWordViewController>([](RPPassWordViewController &screen) {
        screen.phoneNumberStr = QStringLiteral("13812345678");
        screen.token = QStringLiteral("T1");
        screen.typedCode = QStringLiteral("1234");
    });
    EXPECT_EQ(password->titleLbl->text(), "设置密码");
    EXPECT_TRUE(entryOf(*password).codeTF->isSecureTextEntry());
    enterAndGoOn(*password, QStringLiteral("abcde"));
    EXPECT_FALSE(entryOf(*password).nextBtn->isEnabled());
    // next() is called directly because the disabled button cannot be tapped, and the length check
    // must still refuse.
    password->next();
    EXPECT_EQ(toasts(*password), QStringList{QStringLiteral("密码不能小于六位数")});
    EXPECT_TRUE(store.requests(QStringLiteral("/setPsword")).empty());
    advance(1.1);

    enterAndGoOn(*password, QStringLiteral("f"));
    ASSERT_TRUE(waitForRequests(QStringLiteral("/setPsword")));
    EXPECT_EQ(*store.lastRequest(QStringLiteral("/setPsword")).json,
              Value(Value::Object{{QStringLiteral("deviceId"), MyTool::deviceVersion()},
                                  {QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                                  {QStringLiteral("token"), QStringLiteral("T1")},
                                  {QStringLiteral("tokenContent"), MyTool::UDID()},
                                  {QStringLiteral("passwd"), QStringLiteral("abcdef")},
                                  {QStringLiteral("code"), QStringLiteral("1234")}}));
    ASSERT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("验证码输入错误")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    settle();
    // After the alert is closed the loading overlay is gone and the screen stays for another try.
    EXPECT_EQ(overlays(*password), 0);
    EXPECT_EQ(top(), password);
    EXPECT_FALSE(defaults().contains(QStringLiteral("mobilephone")));

    store.route(QStringLiteral("/setPsword"), Value::Object{{QStringLiteral("status"), 0}});
    store.route(QStringLiteral("/login"),
                Value::Object{{QStringLiteral("status"), 0},
                              {QStringLiteral("result"), QStringLiteral("tk")},
                              {QStringLiteral("userId"), 5},
                              {QStringLiteral("mobilephone"), QStringLiteral("13812345678")}});
    // The field still holds abcdef from the refused try, so the tap resends the same password.
    ASSERT_TRUE(tap(entryOf(*password).nextBtn.get()));
    ASSERT_TRUE(waitForRequests(QStringLiteral("/login")));
    EXPECT_EQ(*store.lastRequest(QStringLiteral("/login")).json,
              Value(Value::Object{{QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                                  {QStringLiteral("passwd"), QStringLiteral("abcdef")},
                                  {QStringLiteral("tokenContent"), MyTool::UDID()}}));
    // The login after setPsword needs no tap of its own; its success shows the sign-up toast and
    // saves mobilephone from the login reply.
    EXPECT_EQ(toasts(*password).last(), "恭喜您注册成功");
    EXPECT_EQ(defaults().value(QStringLiteral("mobilephone")), Value("13812345678"));
}

// The reset screen keeps the same six-character rule: 12345 only shows the toast and sends
// nothing, and one more character sends 123456.
TEST_F(SmsScreensTest, TheNewPasswordOfAResetHasAtLeastSixCharacters)
{
    store.route(QStringLiteral("/resetPsword"), refusal(1));
    const auto reset = pushInCode<RPResettingPsViewController>([](RPResettingPsViewController &screen) {
        screen.psPhoneStr = QStringLiteral("13812345678");
        screen.token = QStringLiteral("T1");
        screen.typedCode = QStringLiteral("1234");
    });
    enterAndGoOn(*reset, QStringLiteral("12345"));
    reset->next();
    EXPECT_EQ(toasts(*reset), QStringList{QStringLiteral("密码不能小于六位数")});
    EXPECT_TRUE(store.requests(QStringLiteral("/resetPsword")).empty());
    advance(1.1);

    enterAndGoOn(*reset, QStringLiteral("6"));
    ASSERT_TRUE(waitForRequests(QStringLiteral("/resetPsword")));
    EXPECT_EQ((*store.lastRequest(QStringLiteral("/resetPsword")).json)[QStringLiteral("passwd")],
              Value("123456"));
    ASSERT_TRUE(waitForReplies());
    // The status 1 refusal raises an alert that is closed here and not examined.
    closeAlerts();
}

// The login after a successful reset is retried once per failing reply. A -10 refusal and other
// failures show different toasts, and no token is saved. The screen stays. Success saves token and
// userId from the reply, leaves userDic and productCounts as they were, and returns to the root
// one second later.
TEST_F(SmsScreensTest, AutomaticLoginWritesThreeKeysOrSaysWhyItFailed)
{
    struct Case {
        const char *name;
        TestReply reply;
        const char *toast;
    };
    const Case cases[] = {
        {"wrong login", TestReply::json(refusal(-10)), "账号或密码错误"},
        {"other refusal", TestReply::json(refusal(-3)), "登录失败"},
        {"transport failure", TestReply::raw(500, "text/plain", "x"), "登录失败"},
    };
    store.route(QStringLiteral("/resetPsword"), Value::Object{{QStringLiteral("status"), 0}});
    defaults().set(QStringLiteral("userDic"), Value::Object{{QStringLiteral("userId"), 1}});
    defaults().set(QStringLiteral("productCounts"), QStringLiteral("4"));
    const auto reset = pushInCode<RPResettingPsViewController>([](RPResettingPsViewController &screen) {
        screen.psPhoneStr = QStringLiteral("13812345678");
        screen.token = QStringLiteral("T1");
        screen.typedCode = QStringLiteral("1234");
    });
    // One typed password serves every round; each tap posts the reset again and then the login.
    type(*entryOf(*reset).codeTF, QStringLiteral("newpass"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        store.route(QStringLiteral("/login"), c.reply);
        // The count taken here lets each round wait for its own login request.
        const int before = int(store.requests(QStringLiteral("/login")).size());
        ASSERT_TRUE(tap(entryOf(*reset).nextBtn.get()));
        ASSERT_TRUE(waitForRequests(QStringLiteral("/login"), before + 1));
        ASSERT_TRUE(pumpUntil([&] { return toasts(*reset).contains(QString::fromUtf8(c.toast)); }));
        EXPECT_FALSE(defaults().contains(QStringLiteral("token")));
        settle(1.1);
        EXPECT_EQ(top(), reset);
    }

    store.route(QStringLiteral("/login"),
                Value::Object{{QStringLiteral("status"), 0},
                              {QStringLiteral("result"), QStringLiteral("tk")},
                              {QStringLiteral("userId"), 5},
                              {QStringLiteral("mobilephone"), QStringLiteral("13812345678")}});
    ASSERT_TRUE(tap(entryOf(*reset).nextBtn.get()));
    ASSERT_TRUE(pumpUntil([] { return defaults().contains(QStringLiteral("token")); }));
    EXPECT_EQ(*store.lastRequest(QStringLiteral("/resetPsword")).json,
              Value(Value::Object{{QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                                  {QStringLiteral("token"), QStringLiteral("T1")},
                                  {QStringLiteral("passwd"), QStringLiteral("newpass")},
                                  {QStringLiteral("code"), QStringLiteral("1234")}}));
    EXPECT_EQ(toasts(*reset).last(), "重置密码成功");
    EXPECT_EQ(defaults().value(QStringLiteral("token")), Value("tk"));
    // The reply's numeric userId 5 is saved as the string "5".
    EXPECT_EQ(defaults().value(QStringLiteral("userId")), Value("5"));
    EXPECT_EQ(defaults().value(QStringLiteral("productCounts")), Value("4"));
    EXPECT_EQ(defaults().value(QStringLiteral("userDic")),
              Value(Value::Object{{QStringLiteral("userId"), 1}}));
    // The return to the root comes one second after success: at 0.9 s the reset screen is still on
    // top.
    advance(0.9);
    EXPECT_EQ(top(), reset);
    settle(0.1);
    EXPECT_EQ(top(), root);
}

// Binding posts the code screen's token, phone and code together with the saved userId and the
// saved session token. A -12 refusal alerts and keeps the screen. Success toasts, returns to the
// root after a second, and leaves the saved mobilephone at its old value.
TEST_F(SmsScreensTest, BindingSendsTheSessionWithTheCodeAndWritesNothing)
{
    defaults().set(QStringLiteral("token"), QStringLiteral("session"));
    defaults().set(QStringLiteral("userId"), QStringLiteral("8"));
    defaults().set(QStringLiteral("mobilephone"), QStringLiteral("13700000000"));
    store.route(QStringLiteral("/bangdingPhone"), refusal(-12, QStringLiteral("该号码已经注册过,无法绑定")));
    const auto code = codeScreen(2);
    enterAndGoOn(*code, QStringLiteral("1234"));
    ASSERT_TRUE(waitForRequests(QStringLiteral("/bangdingPhone")));
    EXPECT_EQ(*store.lastRequest(QStringLiteral("/bangdingPhone")).json,
              Value(Value::Object{{QStringLiteral("token"), QStringLiteral("T1")},
                                  {QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                                  {QStringLiteral("userId"), QStringLiteral("8")},
                                  {QStringLiteral("code"), QStringLiteral("1234")},
                                  {QStringLiteral("sessionToken"), QStringLiteral("session")}}));
    ASSERT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); }));
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(top(), code);

    store.route(QStringLiteral("/bangdingPhone"), Value::Object{{QStringLiteral("status"), 0}});
    ASSERT_TRUE(tap(entryOf(*code).nextBtn.get()));
    ASSERT_TRUE(pumpUntil([&] { return toasts(*code).contains(QStringLiteral("绑定号码成功")); }));
    settle(1);
    EXPECT_EQ(top(), root);
    EXPECT_EQ(defaults().value(QStringLiteral("mobilephone")), Value("13700000000"));

    // Another mode does nothing.
    const auto other = codeScreen(5);
    enterAndGoOn(*other, QStringLiteral("1234"));
    settle();
    EXPECT_EQ(top(), other);
    EXPECT_TRUE(toasts(*other).isEmpty());
}

}  // namespace
