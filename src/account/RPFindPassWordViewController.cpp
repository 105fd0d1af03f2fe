/*
 * Drives the number step shared by finding a password and binding a phone. The scene inputs set
 * the mode and title before viewDidLoad titles the page. The mode chooses the placeholder and the
 * SMS purpose. Once a code has been sent, the mode is passed on as `tie`, together with the
 * number, code and token, to the code step.
 */
#include "account/RPFindPassWordViewController.h"

#include "platform/ui/NavigationController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/FindPassWordScene.h"

#include "account/RPCodeViewController.h"
#include "account/SmsAnswers.h"

void RPFindPassWordViewController::registerScene()
{
    SceneOpener::registerScreen<FindPassWordScene, RPFindPassWordViewController>();
}

void RPFindPassWordViewController::takeInputs(const FindPassWordScene &inputs)
{
    requestState = inputs.requestState;
    titleStr = inputs.titleStr;
}

void RPFindPassWordViewController::viewDidLoad()
{
    SmsNumberScreen::viewDidLoad();
    setUpPage(titleStr);
}

std::optional<AccountCalls::SmsPurpose> RPFindPassWordViewController::purposeOf(int mode)
{
    switch (mode) {
        case kFindPassword:
            return AccountCalls::SmsPurpose::FindPassword;
        case kBindPhone:
            return AccountCalls::SmsPurpose::BindPhone;
        default:
            // Any other mode has no purpose, so no code is sent.
            return std::nullopt;
    }
}

SmsEntryScreen::Entry RPFindPassWordViewController::entry() const
{
    // An unknown mode leaves the placeholder empty.
    QString placeholder;
    if (requestState == kFindPassword) {
        placeholder = QStringLiteral("输入您注册过的手机号");
    } else if (requestState == kBindPhone) {
        placeholder = QStringLiteral("输入您要绑定的手机号");
    }
    return {72, placeholder, QString(), true, QStringLiteral("下一步")};
}

std::optional<QString> RPFindPassWordViewController::sendMessage(qint64 status, const QString &result) const
{
    return SmsAnswers::findOrBindSend(status, result, false);
}

void RPFindPassWordViewController::openCodeStep()
{
    auto code = std::make_shared<RPCodeViewController>();
    code->labelStr = keptText();
    code->codeStr = codeStr;
    code->tokenStr = tokenStr;
    // The code step reads this mode to choose between reset and bind.
    code->tie = requestState;
    if (navigationController()) {
        navigationController()->pushViewController(code, true);
    }
}
