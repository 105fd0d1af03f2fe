/*
 * Runs a number step. Each appearance lays a fresh entry view. next validates the kept number and
 * sends a code through SmsExchange. sendArrived shows the screen's message and, on status 0, keeps
 * the token and code and opens the code step after kOpenDelay.
 */
#include "account/SmsNumberScreen.h"

#include "platform/foundation/Dispatch.h"
#include "platform/ui/TextField.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/MyTool.h"

#include "account/RPSigninView.h"
#include "account/SmsExchange.h"

void SmsNumberScreen::viewWillAppear(bool animated)
{
    SmsEntryScreen::viewWillAppear(animated);
    buildEntryView(entry());
}

void SmsNumberScreen::viewWillDisappear(bool animated)
{
    SmsEntryScreen::viewWillDisappear(animated);
    emptyField();
}

void SmsNumberScreen::next()
{
    endEditing();
    if (!MyTool::isValidateMobile(keptText())) {
        addMBHUDWithText(QStringLiteral("请输入正确手机号码"));
        return;
    }
    const auto purpose = sendPurpose();
    if (!purpose) {
        return;
    }
    const auto self = sharedAs<SmsNumberScreen>();
    SmsExchange::send(*this, *purpose, entryView()->codeTF->text(),
                      [self](const ResponseEnvelope &envelope, const SmsExchange::Sent &sent) {
                          self->sendArrived(envelope, sent.token, sent.code);
                      });
}

void SmsNumberScreen::sendArrived(const ResponseEnvelope &envelope, const QString &token, const QString &code)
{
    // The status text is read as an integer, so "-42" reaches sendMessage as -42.
    const qint64 status = platform::Value(envelope.status()).intValue();
    if (const auto message = sendMessage(status, envelope.result().text())) {
        addMBHUDWithText(*message);
    }
    // The message comes first, so a failure's text still shows before returning.
    if (status != 0) {
        return;
    }
    tokenStr = token;
    codeStr = code;
    platform::dispatch::after(kOpenDelay, [weak = weak_from_this()] {
        // The screen is held weakly across the delay, so one dismissed meanwhile opens nothing.
        if (const auto screen = std::static_pointer_cast<SmsNumberScreen>(weak.lock())) {
            screen->openCodeStep();
        }
    });
}
