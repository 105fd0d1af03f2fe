/*
 * Drives the code step that follows the number step, built on SmsCodeScreen. next goes on only for
 * a mode that has an SMS purpose. A resend shows its message and counts as sent only for status 0.
 * An accepted code either binds the number at once or pushes the new-password screen carrying the
 * number, token and typed code.
 */
#include "account/RPCodeViewController.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"

#include "net/ResponseEnvelope.h"

#include "account/AccountCalls.h"
#include "account/LeaveAfter.h"
#include "account/RPFindPassWordViewController.h"
#include "account/RPResettingPsViewController.h"
#include "account/SmsAnswers.h"

void RPCodeViewController::next()
{
    // For a mode with no purpose, next does nothing.
    if (RPFindPassWordViewController::purposeOf(tie)) {
        SmsCodeScreen::next();
    }
}

std::optional<AccountCalls::SmsPurpose> RPCodeViewController::resendPurpose() const
{
    return RPFindPassWordViewController::purposeOf(tie);
}

bool RPCodeViewController::resendArrived(const ResponseEnvelope &envelope)
{
    // The status is read through Value as an integer, whatever form it arrived in.
    const qint64 status = platform::Value(envelope.status()).intValue();
    if (const auto message = SmsAnswers::findOrBindSend(status, envelope.result().text(), true)) {
        addMBHUDWithText(*message);
    }
    // Only status 0 counts as a successful resend.
    return status == 0;
}

void RPCodeViewController::codeAccepted()
{
    // Bind mode ends here; only find-password goes on to the reset screen.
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
    const auto self = sharedAs<RPCodeViewController>();
    AccountCalls::bindPhone(tokenStr, labelStr, keptText(), [self](const ResponseEnvelope &envelope) {
        if (!envelope.isSuccess()) {
            showRefusal(envelope.result().text());
            return;
        }
        self->addMBHUDWithText(QStringLiteral("绑定号码成功"));
        // After success the screen returns to the root once kReturnDelay (1 second) has passed.
        leaveAfter(*self, kReturnDelay, LeaveTo::Root);
    });
}

QRectF RPCodeViewController::countingFrame() const
{
    // The countdown box is 120 wide and ends 10 points before the right edge of the screen.
    return QRectF(platform::screen::width() - 130, 0, 120, 40);
}
