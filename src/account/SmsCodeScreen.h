#pragma once

#include <QRectF>
#include <QString>

#include <optional>

#include "account/AccountCalls.h"
#include "account/ResendCountdown.h"
#include "account/SmsEntryScreen.h"

class ResponseEnvelope;

// A code step: it shows the number the code went to, counts down the wait before the code may be sent
// again, and goes on when the typed code is right. The store checks the code with the call that
// finishes the flow; where a send's reply carried the code, a wrong one is caught here already.
class SmsCodeScreen : public SmsEntryScreen {
public:
    // The SMS token and the sent code (empty when the reply carried none), given by the number step
    // and replaced by each successful resend.
    QString tokenStr;
    QString codeStr;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void next() override;
    void agina() override;

    // Starts the wait again; ends it at the next tick.
    void countDownCode();
    void stopTime();

protected:
    SmsCodeScreen() : SmsEntryScreen(SigninInput::Mode::Code) {}

    // The number the code was sent to.
    virtual QString number() const = 0;
    // None when the screen sends nothing.
    virtual std::optional<AccountCalls::SmsPurpose> resendPurpose() const = 0;
    // What a resend's answer shows; true when the code went out.
    virtual bool resendArrived(const ResponseEnvelope &envelope) = 0;
    virtual void codeAccepted() = 0;
    // Where the resend button stands while it counts.
    virtual QRectF countingFrame() const = 0;
    // Taken from a resend that went out.
    void takeSent(const QString &token, const QString &code);

private:
    void showSecondsLeft(int secondsLeft);

    ResendCountdown m_countdown;
};
