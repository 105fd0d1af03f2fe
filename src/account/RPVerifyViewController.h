#pragma once

#include "account/SmsCodeScreen.h"

// Sign-up, second step: the code sent to `phoneStr`; a right one leads to the password step.
class RPVerifyViewController : public SmsCodeScreen {
public:
    QString phoneStr;

protected:
    QString number() const override { return phoneStr; }
    std::optional<AccountCalls::SmsPurpose> resendPurpose() const override;
    bool resendArrived(const ResponseEnvelope &envelope) override;
    void codeAccepted() override;
    QRectF countingFrame() const override;
};
