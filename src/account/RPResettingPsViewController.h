#pragma once

#include "account/SmsPasswordScreen.h"

// Finding a password, last step: the new password (/resetPsword); then the automatic login.
class RPResettingPsViewController : public SmsPasswordScreen {
public:
    QString psPhoneStr;

protected:
    QString number() const override { return psPhoneStr; }
    QString barTitle() const override { return QStringLiteral("重置密码"); }
    QString buttonTitle() const override { return QStringLiteral("确定"); }
    void sendPassword(const AccountCalls::NewPassword &password, AccountCalls::Done done) const override;
    QString successText() const override { return QStringLiteral("重置密码成功"); }
};
