/*
 * Walks the account flows end to end against a real LocalStore started on a temporary state
 * folder, listening on a port the system picks. The app's hosts are pointed at that store. A
 * StoreClient talks to the same store directly to read the code it sent to a number, move its
 * clock, make extra sends and check the results with its own login and profile calls. step drives
 * one screen per call: it types, taps next, waits for the replies, and moves the clock for any
 * timed push. The demo account comes from Accounts.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/ui/Button.h"

#include "account/AccountFixture.h"
#include "account/AutomaticLogin.h"
#include "account/RPCodeViewController.h"
#include "account/RPLoginBottomView.h"
#include "account/RPLoginView.h"
#include "account/RPPassWordViewController.h"
#include "account/RPResettingPsViewController.h"
#include "account/RPSigninView.h"
#include "account/RPVerifyViewController.h"

#include "LocalStore.h"
#include "accounts/Accounts.h"
#include "local-store/StoreClient.h"

using platform::Value;

namespace {

// A number the sign-up test registers, so the shipped data must not hold it already.
const QString kNewNumber = QStringLiteral("13912345678");
const QString kDemoPhone = QString::fromLatin1(Accounts::kDemoPhone);
const QString kDemoPassword = QString::fromLatin1(Accounts::kDemoPassword);

// Sign-up, password reset, binding and outside login walked on the screens against the local store,
// which sends the codes and judges them; the test reads a code where the shopper would read the SMS.
class StoreFlowsTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        QString error;
        // The store is built from the shipped data and a fresh state folder per test, so accounts
        // made or changed here do not leak into the next test.
        localStore = LocalStore::create(
            {LocalStore::shippedDataFolder(), stateDir.path(), false, secrets::HashCost::Minimum}, &error);
        ASSERT_TRUE(localStore) << error.toStdString();
        // listen(0) asks for any free port; 0 back means the store did not start.
        ASSERT_NE(localStore->listen(0), 0);
        pointHostsAt(localStore->origin());
        // The outside-login provider authorizes the account named this-phone, which the
        // outside-login test relies on.
        platform::ShareService::shared().setLoginProvider(
            localStore->origin() + QStringLiteral("/outside-login/authorize"), QStringLiteral("this-phone"));
        client = std::make_unique<StoreClient>(*localStore);
    }

    void TearDown() override
    {
        // The client was built from the store, so it is released before the store is.
        AccountFixture::TearDown();
        client.reset();
        localStore.reset();
    }

    QString smsCode(const QString &phone)
    {
        // Reads the code the store recorded for the phone, standing in for the SMS the shopper
        // would read.
        return client->get(QStringLiteral("/_store/sms"), QUrlQuery{{QStringLiteral("phone"), phone}})["code"]
            .toString();
    }

    void advanceStoreClock(qint64 seconds)
    {
        // Moves only the store's clock, for code expiry and the pause between sends to one number.
        client->post(QStringLiteral("/_store/clock/advance"), {{"seconds", seconds}});
    }

    // Types into the top screen's field, taps its next button, and waits for what that set off.
    template <class Screen>
    std::shared_ptr<Screen> step(const QString &text, double then = 0)
    {
        // If the top screen is not the expected type, a failure is recorded and nullptr returned,
        // so a later step or comparison fails instead of crashing.
        const auto screen = std::dynamic_pointer_cast<Screen>(top());
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        type(*screen->entryView()->codeTF, text);
        EXPECT_TRUE(tap(screen->entryView()->nextBtn.get()));
        settle();  // a push holds the screen it leaves until it has finished
        EXPECT_TRUE(waitForReplies());
        // then lets a timed push or return happen, such as the one second before the code step or
        // AutomaticLogin::kReturnDelay.
        settle(then);
        return screen;
    }

    // The sign-up from the login screen up to the password step, with `code` (the SMS's by default).
    std::shared_ptr<RPPassWordViewController> signUpUpToPassword(const std::function<QString()> &code = {})
    {
        const auto login = push<RPLoginViewController>(QStringLiteral("RPLoginViewController"));
        EXPECT_TRUE(tap(login->logBottomView()->registerBtn.get()));
        settle();
        // The one second is the delay before the number step pushes the verify step.
        step<RPSigninViewController>(kNewNumber, 1);
        // A given code function is called only here, after the send, so it can read or compare the
        // store's new code.
        step<RPVerifyViewController>(code ? code() : smsCode(kNewNumber));
        return std::dynamic_pointer_cast<RPPassWordViewController>(top());
    }

    QTemporaryDir stateDir;
    std::unique_ptr<LocalStore> localStore;
    std::unique_ptr<StoreClient> client;
};

TEST_F(StoreFlowsTest, SignUpWithTheSmsCodeLogsTheNewAccountIn)
{
    const auto password = signUpUpToPassword();
    ASSERT_TRUE(password);
    step<RPPassWordViewController>(QStringLiteral("newpass1"), AutomaticLogin::kReturnDelay);
    EXPECT_EQ(top(), root) << "back at the root, the login screen gone too";
    EXPECT_FALSE(defaults().string(QStringLiteral("token")).isEmpty());
    EXPECT_EQ(defaults().value(QStringLiteral("mobilephone")), Value(kNewNumber));
    EXPECT_EQ(
        client
            ->post(QStringLiteral("/login"), {{"mobilephone", kNewNumber}, {"passwd", "newpass1"}})["status"]
            .toInt(),
        0);
}

// Each case reaches the password step with a code the store must refuse: a wrong one, a right one
// after more than five minutes, or one sent to another number. Every refusal alerts, keeps the
// password screen and saves no token, and afterwards the number still cannot log in.
TEST_F(StoreFlowsTest, TheStoreRefusesAWrongAStaleOrAnotherNumbersCode)
{
    struct Case {
        const char *name;
        std::function<QString()> code;
        std::function<void()> before;  // just before the password goes
    };
    const Case cases[] = {
        {"wrong code",
         [this] { return smsCode(kNewNumber) == "0000" ? QStringLiteral("1111") : QStringLiteral("0000"); },
         {}},
        {"stale code", [this] { return smsCode(kNewNumber); }, [this] { advanceStoreClock(5 * 60 + 1); }},
        {"another number's code",
         [this] {
             // A code the shopper got for another number of theirs; codes are random, so another
             // number is asked until its code is not the new number's too.
             for (qint64 other = 13811112222;; ++other) {
                 const QString phone = QString::number(other);
                 const QString token =
                     client->get(QStringLiteral("/sms/generateSMSToken"))["token"].toString();
                 client->get(QStringLiteral("/sendToPhoneWithToken"),
                             QUrlQuery{{QStringLiteral("token"), token}, {QStringLiteral("phone"), phone}});
                 // The loop ends with the first number whose code differs from the new number's,
                 // so the code is wrong for the new number.
                 if (smsCode(phone) != smsCode(kNewNumber)) return smsCode(phone);
             }
         },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        navigation->setViewControllers({root}, false);
        // Each round sends to the same number again, so the store's clock is moved past its pause
        // first.
        advanceStoreClock(60);  // past the pause between two sends to one number
        const auto password = signUpUpToPassword(c.code);
        ASSERT_TRUE(password);
        if (c.before) c.before();
        step<RPPassWordViewController>(QStringLiteral("newpass1"));
        EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("验证码输入错误")});
        ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
        EXPECT_EQ(top(), password);
        EXPECT_FALSE(defaults().contains(QStringLiteral("token")));
    }
    // -10 shows no round created the account with newpass1.
    EXPECT_EQ(
        client
            ->post(QStringLiteral("/login"), {{"mobilephone", kNewNumber}, {"passwd", "newpass1"}})["status"]
            .toInt(),
        -10);
}

// The demo account's password is reset through the find screen and code step; the user is logged
// in and taken back to the root, and the old demo password is then refused with -10.
TEST_F(StoreFlowsTest, ForgottenPasswordIsResetAndTheUserLoggedIn)
{
    const auto login = push<RPLoginViewController>(QStringLiteral("RPLoginViewController"));
    ASSERT_TRUE(tap(login->loginView()->forgetPSBtn.get()));
    settle();
    step<RPFindPassWordViewController>(kDemoPhone, 1);
    step<RPCodeViewController>(smsCode(kDemoPhone));
    step<RPResettingPsViewController>(QStringLiteral("another1"), AutomaticLogin::kReturnDelay);
    EXPECT_EQ(top(), root);
    EXPECT_FALSE(defaults().string(QStringLiteral("token")).isEmpty());
    EXPECT_EQ(client
                  ->post(QStringLiteral("/login"),
                         {{"mobilephone", kDemoPhone}, {"passwd", kDemoPassword}})["status"]
                  .toInt(),
              -10);
}

// The number step sends a code to any number alike; whoever holds the number hears at the last step,
// once the code proved it, that it is registered already or not at all.
TEST_F(StoreFlowsTest, ARegisteredOrUnknownNumberIsToldAtTheLastStep)
{
    // From the login screen, by the button `opening` gives, up to the step whose alert tells.
    const auto fromLogin = [this](const std::function<platform::Button *(RPLoginViewController &)> &opening) {
        navigation->setViewControllers({root}, false);
        const auto login = push<RPLoginViewController>(QStringLiteral("RPLoginViewController"));
        EXPECT_TRUE(tap(opening(*login)));
        settle();
    };
    const auto toldAtTheEnd = [this](const std::shared_ptr<platform::ViewController> &last,
                                     const QString &told) {
        EXPECT_EQ(alertMessages(), QStringList{told});
        EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
        EXPECT_EQ(top(), last);
    };

    // The demo number is already registered: every step goes through, and only the password step's
    // reply is refused.
    fromLogin([](RPLoginViewController &login) { return login.logBottomView()->registerBtn.get(); });
    step<RPSigninViewController>(kDemoPhone, 1);
    step<RPVerifyViewController>(smsCode(kDemoPhone));
    toldAtTheEnd(step<RPPassWordViewController>(QStringLiteral("newpass1")),
                 QStringLiteral("该号码已经注册过"));

    // A number in no account, walked through the reset flow.
    const QString unknown = QStringLiteral("13900000001");
    fromLogin([](RPLoginViewController &login) { return login.loginView()->forgetPSBtn.get(); });
    step<RPFindPassWordViewController>(unknown, 1);
    step<RPCodeViewController>(smsCode(unknown));
    toldAtTheEnd(step<RPResettingPsViewController>(QStringLiteral("another1")), QStringLiteral("您还未注册"));
    EXPECT_FALSE(defaults().contains(QStringLiteral("token")));
    // The demo password still works, so the refused reset changed nothing.
    EXPECT_EQ(client
                  ->post(QStringLiteral("/login"),
                         {{"mobilephone", kDemoPhone}, {"passwd", kDemoPassword}})["status"]
                  .toInt(),
              0)
        << "the password stands";
}

TEST_F(StoreFlowsTest, BindingGivesTheNumberToTheLoggedInAccount)
{
    // The demo account logs in through the client, and its session is saved as if the app had
    // logged in.
    const QJsonObject demo =
        client->post(QStringLiteral("/login"), {{"mobilephone", kDemoPhone}, {"passwd", kDemoPassword}});
    defaults().set(QStringLiteral("token"), demo["result"].toString());
    defaults().set(QStringLiteral("userId"), QString::number(demo["userId"].toInteger()));

    const auto bind = std::make_shared<RPFindPassWordViewController>();
    bind->requestState = RPFindPassWordViewController::kBindPhone;
    bind->titleStr = QStringLiteral("绑定手机号");
    navigation->pushViewController(bind, false);
    window().layoutIfNeeded();
    step<RPFindPassWordViewController>(kNewNumber, 1);
    // kReturnDelay lets the code screen's return to the root after a successful bind happen.
    step<RPCodeViewController>(smsCode(kNewNumber), RPCodeViewController::kReturnDelay);
    EXPECT_EQ(top(), root);
    const auto profile = [this](const QJsonObject &session) {
        return client->post(QStringLiteral("/listProfile/v3"),
                            {{"token", session["result"]}, {"userId", session["userId"]}});
    };
    // Binding ends the old session: the profile call with it is refused with -6.
    EXPECT_EQ(profile(demo)["status"].toInt(), -6) << "the session of the old number ended";
    const QJsonObject rebound =
        client->post(QStringLiteral("/login"), {{"mobilephone", kNewNumber}, {"passwd", kDemoPassword}});
    // The demo password now logs in with the new number, and the profile shows that number.
    EXPECT_EQ(profile(rebound)["result"].toObject()["mobilephone"].toString(), kNewNumber);
}

TEST_F(StoreFlowsTest, OutsideLoginIsTakenOnlyForTheUidItsTokenWasIssuedFor)
{
    // A uid from someone else's outside account, sent with an access token issued for this phone's
    // own account, is refused with an alert and no saved token. The first outside button then
    // authorizes through the provider set in SetUp, logs in, returns to the root and saves
    // platform 3 in userDic.
    const auto login = push<RPLoginViewController>(QStringLiteral("RPLoginViewController"));
    // Someone else's outside account, and a token issued for this phone's own.
    const QString otherUid = client
                                 ->post(QStringLiteral("/outside-login/authorize"),
                                        {{"platform", "sina"}, {"account", "someone-else"}})["uid"]
                                 .toString();
    const QJsonObject mine = client->post(QStringLiteral("/outside-login/authorize"),
                                          {{"platform", "sina"}, {"account", "this-phone"}});
    login->postUserInfoToServer(QStringLiteral("冒名"), otherUid, QString(), QStringLiteral("3"), QString(),
                                mine["accessToken"].toString());
    ASSERT_TRUE(pumpUntil([] { return !alertMessages().isEmpty(); }));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("第三方账号验证失败，请重新授权")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_FALSE(defaults().contains(QStringLiteral("token")));

    ASSERT_TRUE(tap(login->outsideButton(0).get()));
    ASSERT_TRUE(pumpUntil([] { return defaults().contains(QStringLiteral("token")); }));
    settle();
    EXPECT_EQ(top(), root);
    EXPECT_EQ(defaults().value(QStringLiteral("userDic"))[QStringLiteral("platformId")], Value("3"));
}

}  // namespace
