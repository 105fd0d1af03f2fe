/*
 * Runs a code step. Loading starts the wait, and each appearance lays a fresh entry view showing
 * the number. next compares the kept code with one a send returned. The resend button sends again
 * through SmsExchange. Each countdown tick restyles the resend button of the current entry view.
 */
#include "account/SmsCodeScreen.h"

#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/SmallViews.h"

#include "account/RPSigninView.h"
#include "account/SmsExchange.h"

void SmsCodeScreen::viewDidLoad()
{
    SmsEntryScreen::viewDidLoad();
    setUpPage(QStringLiteral("验证手机号"));
    countDownCode();
}

void SmsCodeScreen::viewWillAppear(bool animated)
{
    SmsEntryScreen::viewWillAppear(animated);
    buildEntryView({72, QStringLiteral("输入您的验证码"), number(), false, QStringLiteral("下一步")});
    // A new entry view offers the resend at once; while the wait runs it shows the seconds last told.
    if (m_countdown.secondsLeft() > 0) {
        // After showing a number the counter already stands one lower, so adding 1 repeats it:
        // after showing 42 it holds 41.
        showSecondsLeft(m_countdown.secondsLeft() + 1);
    }
}

void SmsCodeScreen::viewWillDisappear(bool animated)
{
    SmsEntryScreen::viewWillDisappear(animated);
    emptyField();
    // Leaving cuts the wait short, so coming back offers the resend at once.
    stopTime();
}

void SmsCodeScreen::next()
{
    endEditing();
    // When no send returned a code, any typed code passes, and the store checks it later.
    if (!codeStr.isEmpty() && keptText() != codeStr) {
        addMBHUDWithText(QStringLiteral("验证码输入错误"));
        return;
    }
    codeAccepted();
}

void SmsCodeScreen::agina()
{
    const auto purpose = resendPurpose();
    if (!purpose) {
        return;
    }
    const auto self = sharedAs<SmsCodeScreen>();
    SmsExchange::send(*this, *purpose, number(),
                      [self](const ResponseEnvelope &envelope, const SmsExchange::Sent &sent) {
                          // The new token, code and wait are taken only when resendArrived reports
                          // the code went out.
                          if (self->resendArrived(envelope)) {
                              self->takeSent(sent.token, sent.code);
                              self->countDownCode();
                          }
                      });
}

void SmsCodeScreen::takeSent(const QString &token, const QString &code)
{
    tokenStr = token;
    codeStr = code;
}

void SmsCodeScreen::countDownCode()
{
    m_countdown.start(weak_from_this(), [this](int secondsLeft) { showSecondsLeft(secondsLeft); });
}

void SmsCodeScreen::stopTime() { m_countdown.stop(); }

void SmsCodeScreen::showSecondsLeft(int secondsLeft)
{
    const auto &view = entryView();
    // A tick that comes while no entry view exists is skipped.
    if (!view) {
        return;
    }
    const double w = platform::screen::width();
    platform::Button &button = *view->aginaBtn;
    const bool counting = secondsLeft > 0;
    button.setTitle(counting ? QStringLiteral("%1秒后重新获取").arg(secondsLeft)
                             : QStringLiteral("重新获取"));
    button.setEnabled(!counting);
    button.setBorderWidth(counting ? 0 : 1);
    button.setBorderColor(smallviews::red());
    button.setFrame(counting ? countingFrame() : QRectF(w - 90, 10, 80, 20));
    // While counting, the field narrows by 40 to leave room for the wider button.
    view->codeTF->setWidth(counting ? w - 155 : w - 115);
}
