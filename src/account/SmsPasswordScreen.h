#pragma once

#include <QString>

#include "account/AccountCalls.h"
#include "account/SmsEntryScreen.h"

// A password step: a password of at least six characters goes to the store with the SMS token and
// the code typed on the code step, under a progress overlay; once the store has taken it the screen
// logs the user in by itself (AutomaticLogin), which returns to the root screen.
class SmsPasswordScreen : public SmsEntryScreen {
public:
    // The SMS token and the code typed on the code step.
    QString token;
    QString typedCode;

    void viewDidLoad() override;
    void next() override;

protected:
    SmsPasswordScreen() : SmsEntryScreen(SigninInput::Mode::Password) {}

    virtual QString number() const = 0;
    virtual QString barTitle() const = 0;
    virtual QString buttonTitle() const = 0;
    // Sends the typed password with the SMS token and the code.
    virtual void sendPassword(const AccountCalls::NewPassword &password, AccountCalls::Done done) const = 0;
    virtual QString successText() const = 0;
    // After the success text and the start of the automatic login.
    virtual void passwordTaken() {}

private:
    void passwordAccepted();
};
