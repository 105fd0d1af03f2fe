/*
 * Keeps in memory what the client tells the push service: start() stores the access id and key,
 * and registerDeviceToken() stores an accepted token and clears the unregistered mark.
 */
#include "platform/services/PushClient.h"

namespace platform {

PushClient &PushClient::shared()
{
    static PushClient client;
    return client;
}

void PushClient::start(quint32 accessId, const QString &accessKey)
{
    m_accessId = accessId;
    m_accessKey = accessKey;
    m_started = true;
}

void PushClient::setReregistrationHandler(std::function<void()> handler)
{
    // Runs the handler at once, and only after start() and when the handler holds a callable.
    if (m_started && handler) {
        handler();
    }
}

void PushClient::registerDeviceToken(const QByteArray &token, const std::function<void()> &success,
                                     const std::function<void()> &failure)
{
    // An empty token fails and leaves the stored token and the unregistered mark as they were.
    if (token.isEmpty()) {
        failure();
        return;
    }
    m_deviceToken = token;
    m_unregistered = false;
    success();
}

}  // namespace platform
