#pragma once

#include "account/SmsNumberScreen.h"

// The number step shared by finding a password (`requestState` 1, a registered number) and binding a
// phone (`requestState` 2, a number no account has); any other mode sends nothing.
class RPFindPassWordViewController : public SmsNumberScreen {
public:
    static constexpr int kFindPassword = 1;
    static constexpr int kBindPhone = 2;

    // The scene "RPFindPassWordViewController" of "PersonCenter".
    static void registerScene();

    QString titleStr;
    int requestState = 0;

    void viewDidLoad() override;

    // Where a mode's codes are sent; empty for an unknown mode.
    static QString sendPathOf(int mode);

protected:
    Entry entry() const override;
    QString sendPath() const override { return sendPathOf(requestState); }
    std::optional<QString> sendMessage(qint64 status, const QString &result) const override;
    void openCodeStep() override;
};
