#include "account/SmsExchange.h"

#include "platform/ui/ProgressHUD.h"

#include "net/RPRequest.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/RecordFields.h"

#include "account/AccountCalls.h"

using platform::Value;

void SmsExchange::send(RPBaseViewController &screen, const QString &sendPath, const QString &phone,
                       Answer answer)
{
    const auto owner = screen.sharedAs<RPBaseViewController>();
    RPRequest::requestGetWithPath(
        accountcalls::mainApi(QStringLiteral("/sms/generateSMSToken")), Value(),
        [owner, sendPath, phone, answer](const ResponseEnvelope &tokenReply) {
            if (tokenReply.status() != QLatin1String("0")) {
                RPBaseViewController::showRefusal(tokenReply.result().text());
                return;
            }
            const QString token = recordfields::asSent(tokenReply[QStringLiteral("token")]);
            const auto overlay = owner->showProgress();
            RPRequest::requestGetWithPath(
                accountcalls::mainApi(sendPath),
                Value::Object{{QStringLiteral("token"), token}, {QStringLiteral("phone"), phone}},
                [owner, overlay, token, answer](const ResponseEnvelope &sendReply) {
                    if (overlay) {
                        overlay->hide(true);
                    }
                    const QString sentToken = recordfields::asSent(sendReply[QStringLiteral("token")]);
                    answer(sendReply, {sentToken.isEmpty() ? token : sentToken,
                                       recordfields::asSent(sendReply[QStringLiteral("result")])});
                });
        });
}
