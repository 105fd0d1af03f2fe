#include "account/RPCodeViewController.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"

#include "net/RPRequest.h"

#include "account/AccountCalls.h"
#include "account/RPFindPassWordViewController.h"
#include "account/RPResettingPsViewController.h"
#include "account/ScenePush.h"
#include "account/SmsAnswers.h"

void RPCodeViewController::next()
{
    if (!RPFindPassWordViewController::sendPathOf(tie).isEmpty()) {
        SmsCodeScreen::next();
    }
}

QString RPCodeViewController::resendPath() const { return RPFindPassWordViewController::sendPathOf(tie); }

bool RPCodeViewController::resendArrived(const ResponseEnvelope &envelope)
{
    const qint64 status = platform::Value(envelope.status()).intValue();
    if (const auto message = SmsAnswers::findOrBindSend(status, envelope.result().text(), true)) {
        addMBHUDWithText(*message);
    }
    return status == 0;
}

void RPCodeViewController::codeAccepted()
{
    if (tie == RPFindPassWordViewController::kBindPhone) {
        bindPhone();
        return;
    }
    auto reset = std::make_shared<RPResettingPsViewController>();
    reset->psPhoneStr = labelStr;
    reset->token = tokenStr;
    reset->typedCode = keptText();
    if (navigationController()) {
        navigationController()->pushViewController(reset, true);
    }
}

void RPCodeViewController::bindPhone()
{
    // `token` is the SMS token here, so the session travels as `sessionToken`: the store binds the
    // number to the session's own user only.
    const platform::UserDefaults &defaults = platform::UserDefaults::standard();
    const platform::Value parameters = platform::Value::Object{
        {QStringLiteral("token"), tokenStr},
        {QStringLiteral("mobilephone"), labelStr},
        {QStringLiteral("userId"), defaults.value(QStringLiteral("userId"))},
        {QStringLiteral("code"), keptText()},
        {QStringLiteral("sessionToken"), defaults.string(QStringLiteral("token"))},
    };
    const auto self = sharedAs<RPCodeViewController>();
    RPRequest::requestPostWithPath(accountcalls::mainApi(QStringLiteral("/bangdingPhone")), parameters,
                                   [self](const ResponseEnvelope &envelope) {
                                       if (!envelope.isSuccess()) {
                                           showRefusal(envelope.result().text());
                                           return;
                                       }
                                       self->addMBHUDWithText(QStringLiteral("绑定号码成功"));
                                       leaveAfter(*self, kReturnDelay, LeaveTo::Root);
                                   });
}

QRectF RPCodeViewController::countingFrame() const
{
    return QRectF(platform::screen::width() - 130, 0, 120, 40);
}
