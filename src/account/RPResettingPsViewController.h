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
    QString path() const override { return QStringLiteral("/resetPsword"); }
    platform::Value parameters() const override;
    QString successText() const override { return QStringLiteral("重置密码成功"); }
};
