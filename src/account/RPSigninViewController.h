#pragma once

#include "account/SmsNumberScreen.h"

// Sign-up, first step: the new number, to which a code is sent; then the code step.
class RPSigninViewController : public SmsNumberScreen {
public:
    // The scene "RPSigninViewController" of "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;

protected:
    Entry entry() const override;
    std::optional<AccountCalls::SmsPurpose> sendPurpose() const override;
    std::optional<QString> sendMessage(qint64 status, const QString &result) const override;
    void openCodeStep() override;
};
