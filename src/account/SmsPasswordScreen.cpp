/*
 * Runs a password step. next checks the length, then sends the password with the number, token and
 * code under an overlay. On success it shows the text, starts the automatic login and calls
 * passwordTaken.
 */
#include "account/SmsPasswordScreen.h"

#include "platform/ui/ProgressHUD.h"

#include "net/ResponseEnvelope.h"

#include "account/AutomaticLogin.h"

void SmsPasswordScreen::viewDidLoad()
{
    SmsEntryScreen::viewDidLoad();
    setUpPage(barTitle());
    // The label is hidden, and the entry view is built once, at load.
    buildEntryView({72, QStringLiteral("请输入至少六位数密码"), QString(), true, buttonTitle()});
}

void SmsPasswordScreen::next()
{
    if (keptText().size() < SigninInput::minimumLength(SigninInput::Mode::Password)) {
        addMBHUDWithText(QStringLiteral("密码不能小于六位数"));
        return;
    }
    const auto overlay = showProgress();
    const auto self = sharedAs<SmsPasswordScreen>();
    sendPassword({number(), token, keptText(), typedCode}, [self, overlay](const ResponseEnvelope &envelope) {
        // A refusal alert is shown before the overlay hides; success waits until the overlay is
        // gone.
        const bool accepted = envelope.isSuccess();
        if (!accepted) {
            showRefusal(envelope.result().text());
        }
        if (overlay) {
            overlay->hide(true);
        }
        if (accepted) {
            self->passwordAccepted();
        }
    });
}

void SmsPasswordScreen::passwordAccepted()
{
    addMBHUDWithText(successText());
    AutomaticLogin::start(*this, number(), keptText());
    passwordTaken();
}
