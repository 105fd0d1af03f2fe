/*
 * Chains the token request and the send call, carrying the screen, purpose and number through both
 * callbacks.
 */
#include "account/SmsExchange.h"

#include "platform/ui/ProgressHUD.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/records/RecordFields.h"

void SmsExchange::send(RPBaseViewController &screen, AccountCalls::SmsPurpose purpose, const QString &phone,
                       Answer answer)
{
    // Both callbacks hold the screen strongly, so it lasts until the replies arrive.
    const auto owner = screen.sharedAs<RPBaseViewController>();
    AccountCalls::fetchSmsToken([owner, purpose, phone, answer](const ResponseEnvelope &tokenReply) {
        // The status is compared as the text "0"; anything else ends here without calling
        // `answer`.
        if (tokenReply.status() != QLatin1String("0")) {
            RPBaseViewController::showRefusal(tokenReply.result().text());
            return;
        }
        const QString token = recordfields::asSent(tokenReply[QStringLiteral("token")]);
        const auto overlay = owner->showProgress();
        AccountCalls::sendSmsCode(
            purpose, token, phone, [owner, overlay, token, answer](const ResponseEnvelope &sendReply) {
                if (overlay) {
                    overlay->hide(true);
                }
                const QString sentToken = recordfields::asSent(sendReply[QStringLiteral("token")]);
                // An empty token in the send's reply falls back to the one from the token step.
                answer(sendReply, {sentToken.isEmpty() ? token : sentToken,
                                   recordfields::asSent(sendReply[QStringLiteral("result")])});
            });
    });
}
