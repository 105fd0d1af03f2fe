/*
 * Fills in the sign-up code step's hooks. Resends go out for sign-up to `phoneStr`. A refused
 * resend shows the store's text. An accepted code opens the password step with the number, the SMS
 * token and the typed code.
 */
#include "account/RPVerifyViewController.h"

#include "platform/ui/NavigationController.h"

#include "net/ResponseEnvelope.h"

#include "account/RPPassWordViewController.h"
#include "account/SmsAnswers.h"

std::optional<AccountCalls::SmsPurpose> RPVerifyViewController::resendPurpose() const
{
    return AccountCalls::SmsPurpose::SignUp;
}

bool RPVerifyViewController::resendArrived(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        showRefusal(envelope.result().text());
        return false;
    }
    addMBHUDWithText(QString::fromUtf8(SmsAnswers::kSent));
    return true;
}

void RPVerifyViewController::codeAccepted()
{
    auto password = std::make_shared<RPPassWordViewController>();
    password->phoneNumberStr = phoneStr;
    password->token = tokenStr;
    password->typedCode = keptText();
    if (navigationController()) {
        navigationController()->pushViewController(password, true);
    }
}

QRectF RPVerifyViewController::countingFrame() const
{
    // While counting, the button is 120 wide and sits 130 from the right edge; idle, it is 80 wide
    // at w - 90.
    return QRectF(platform::screen::width() - 130, 10, 120, 20);
}
