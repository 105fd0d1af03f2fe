#pragma once

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/FindPassWordScene.h"

#include "account/SmsNumberScreen.h"

// The number step shared by finding a password (`requestState` 1, a registered number) and binding a
// phone (`requestState` 2, a number no account has); any other mode sends nothing.
class RPFindPassWordViewController : public SmsNumberScreen, public SceneInputs<FindPassWordScene> {
public:
    static constexpr int kFindPassword = 1;
    static constexpr int kBindPhone = 2;

    // The scene "RPFindPassWordViewController" of "PersonCenter".
    static void registerScene();

    QString titleStr;
    int requestState = 0;

    void takeInputs(const FindPassWordScene &inputs) override;
    void viewDidLoad() override;

    // What a mode's codes are sent for; none for an unknown mode.
    static std::optional<AccountCalls::SmsPurpose> purposeOf(int mode);

protected:
    Entry entry() const override;
    std::optional<AccountCalls::SmsPurpose> sendPurpose() const override { return purposeOf(requestState); }
    std::optional<QString> sendMessage(qint64 status, const QString &result) const override;
    void openCodeStep() override;
};
