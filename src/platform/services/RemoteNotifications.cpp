/*
 * Records what registration asked for and answers each request with a device token. Settings or
 * types are stored, the request count rises, and the token is handed on the main thread to
 * whichever handler is set when the queued call runs.
 */
#include "platform/services/RemoteNotifications.h"

#include <QCryptographicHash>

#include "platform/foundation/Dispatch.h"
#include "platform/services/DeviceIdentifier.h"

namespace platform {

RemoteNotifications &RemoteNotifications::shared()
{
    static RemoteNotifications notifications;
    return notifications;
}

void RemoteNotifications::setDeviceTokenHandler(std::function<void(const QByteArray &)> handler)
{
    m_tokenHandler = std::move(handler);
}

void RemoteNotifications::registerUserNotificationSettings(const NotificationSettings &settings)
{
    m_settings = settings;
}

void RemoteNotifications::registerForRemoteNotifications() { answerWithToken(); }

void RemoteNotifications::registerForRemoteNotificationTypes(int types)
{
    m_types = types;
    answerWithToken();
}

void RemoteNotifications::answerWithToken()
{
    // Counts every registration, through either path, before the token is sent.
    ++m_registrations;
    // A token of the system's size that stays the same for this device.
    const QByteArray token =
        QCryptographicHash::hash(DeviceIdentifier::standard().value().toUtf8(), QCryptographicHash::Sha256);
    dispatch::toMain([this, token] {
        // The handler is looked up when the queued call runs, so one set just after registering
        // still gets the token.
        if (m_tokenHandler) {
            m_tokenHandler(token);
        }
    });
}

}  // namespace platform
