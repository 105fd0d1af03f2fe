#pragma once

#include <QString>

class RPBaseViewController;

// The login that follows setting a password (sign-up, reset): the number and the new password go to
// /login with no progress overlay; success writes `token`, `userId` and `mobilephone` and, a second
// later, returns the screen's navigation stack to its root. A refusal shows a toast on the screen,
// which stays: "账号或密码错误" for status -10, "登录失败" for any other (a transport failure too).
class AutomaticLogin {
public:
    static constexpr double kReturnDelay = 1.0;

    static void start(RPBaseViewController &screen, const QString &mobilephone, const QString &password);
};
