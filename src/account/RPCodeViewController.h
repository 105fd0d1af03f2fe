#pragma once

#include "account/SmsCodeScreen.h"

// The code step of finding a password (`tie` 1: on to the new password) and of binding a phone
// (`tie` 2: the number is bound to the logged-in account at once); any other mode does nothing.
class RPCodeViewController : public SmsCodeScreen {
public:
    static constexpr double kReturnDelay = 1.0;

    QString labelStr;
    int tie = 0;

    void next() override;

protected:
    QString number() const override { return labelStr; }
    std::optional<AccountCalls::SmsPurpose> resendPurpose() const override;
    bool resendArrived(const ResponseEnvelope &envelope) override;
    void codeAccepted() override;
    QRectF countingFrame() const override;

private:
    void bindPhone();
};
