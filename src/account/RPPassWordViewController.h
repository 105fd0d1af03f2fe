#pragma once

#include "account/SmsPasswordScreen.h"

// Sign-up, last step: the password of the new account (/setPsword); then the automatic login.
class RPPassWordViewController : public SmsPasswordScreen {
public:
    QString phoneNumberStr;

protected:
    QString number() const override { return phoneNumberStr; }
    QString barTitle() const override { return QStringLiteral("设置密码"); }
    QString buttonTitle() const override { return QStringLiteral("注册"); }
    void sendPassword(const AccountCalls::NewPassword &password, AccountCalls::Done done) const override;
    QString successText() const override { return QStringLiteral("恭喜您注册成功"); }
    void passwordTaken() override;
};
