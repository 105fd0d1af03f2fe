/*
 * Configures the first sign-up screen on top of SmsNumberScreen: its entry, the sign-up SMS
 * purpose and messages, and the step on to the code screen.
 */
#include "account/RPSigninViewController.h"

#include "platform/ui/NavigationController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/SigninScene.h"

#include "account/RPVerifyViewController.h"
#include "account/SmsAnswers.h"

void RPSigninViewController::registerScene()
{
    SceneOpener::registerScreen<SigninScene, RPSigninViewController>();
}

void RPSigninViewController::viewDidLoad()
{
    SmsNumberScreen::viewDidLoad();
    setUpPage(QStringLiteral("注册新用户"));
}

SmsEntryScreen::Entry RPSigninViewController::entry() const
{
    return {74, QStringLiteral("输入您的手机号码"), QString(), true, QStringLiteral("下一步")};
}

std::optional<AccountCalls::SmsPurpose> RPSigninViewController::sendPurpose() const
{
    return AccountCalls::SmsPurpose::SignUp;
}

std::optional<QString> RPSigninViewController::sendMessage(qint64 status, const QString &result) const
{
    // The message for a send's status and result comes from SmsAnswers' sign-up rules.
    return SmsAnswers::signUpSend(status, result);
}

void RPSigninViewController::openCodeStep()
{
    // The verify screen receives the typed number and the token and code kept by this step. It is
    // pushed only when this screen is inside a navigation controller.
    auto verify = std::make_shared<RPVerifyViewController>();
    verify->phoneStr = keptText();
    verify->tokenStr = tokenStr;
    verify->codeStr = codeStr;
    if (navigationController()) {
        navigationController()->pushViewController(verify, true);
    }
}
