/*
 * Decides whom a call is for: the session's user when the request carries a token, and otherwise
 * the device that tokenContent names, writing the refusal into *refusal when neither holds.
 */
#include "accounts/Shopper.h"

#include "accounts/Sessions.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

std::optional<Shopper> Shopper::of(const StoreRequest &request, const Sessions &sessions, StoreReply *refusal)
{
    // A token that is present but dead is refused, with no fall back to the device.
    if (!request.text(QStringLiteral("token")).isEmpty()) {
        const Sessions::User session = sessions.resolve(request);
        if (!session) {
            *refusal = session.refusal;
            return std::nullopt;
        }
        return user(*session.id);
    }
    const std::optional<QString> device = request.deviceId(QStringLiteral("tokenContent"));
    if (!device || device->isEmpty()) {
        *refusal = StoreReply::refusal(1, QStringLiteral("缺少设备标识"));
        return std::nullopt;
    }
    return ofDevice(*device);
}
