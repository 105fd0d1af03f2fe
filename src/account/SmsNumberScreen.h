#pragma once

#include <QString>

#include <optional>

#include "account/AccountCalls.h"
#include "account/SmsEntryScreen.h"

class ResponseEnvelope;

// A number step: the typed number is checked against the mobile-number pattern, a code is sent to it,
// and once the store has sent it the screen opens its code step a second later. What a send's answer
// shows, where the code is sent and which code step opens are the screen's.
class SmsNumberScreen : public SmsEntryScreen {
public:
    // The SMS token and the code (when the reply carried one) of the last successful send.
    QString tokenStr;
    QString codeStr;

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void next() override;

protected:
    SmsNumberScreen() : SmsEntryScreen(SigninInput::Mode::Number) {}

    virtual Entry entry() const = 0;
    // None when the screen sends nothing.
    virtual std::optional<AccountCalls::SmsPurpose> sendPurpose() const = 0;
    virtual std::optional<QString> sendMessage(qint64 status, const QString &result) const = 0;
    virtual void openCodeStep() = 0;

private:
    void sendArrived(const ResponseEnvelope &envelope, const QString &token, const QString &code);
};
