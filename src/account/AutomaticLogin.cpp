/*
 * Runs the login that follows setting a password and routes its reply: a toast on refusal, or
 * storing the session and leaving for the stack's root.
 */
#include "account/AutomaticLogin.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/MyTool.h"
#include "ui/base/RPBaseViewController.h"

#include "ui/shared/Session.h"

#include "account/AccountCalls.h"
#include "account/LeaveAfter.h"

void AutomaticLogin::start(RPBaseViewController &screen, const QString &mobilephone, const QString &password)
{
    // A strong reference kept by the callback keeps the screen alive until the reply arrives.
    const auto owner = screen.sharedAs<RPBaseViewController>();
    AccountCalls::logInWithNewPassword(mobilephone, password, [owner](const ResponseEnvelope &envelope) {
        const qint64 status = platform::Value(envelope.status()).intValue();
        // Any non-zero status is a failure; only -10 gets the wrong-credentials text.
        if (status != 0) {
            owner->addMBHUDWithText(status == -10 ? QStringLiteral("账号或密码错误")
                                                  : QStringLiteral("登录失败"));
            return;
        }
        // The session is written before the delayed pop, so the root screen sees the logged-in
        // state.
        Session::logInAutomatically(envelope);
        leaveAfter(*owner, kReturnDelay, LeaveTo::Root);
    });
}
