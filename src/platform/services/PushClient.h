#pragma once

#include "platform/services/LaunchOptions.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform {

// Stand-in for the push-notification service's client: it keeps what the client tells it, so tests
// and the later routing can see it. Nothing leaves the machine.
class PushClient {
public:
    static PushClient &shared();

    void start(quint32 accessId, const QString &accessKey);
    // `handler` runs when the device is to be registered. A desktop has no registration from an
    // earlier run to restore, so once started that is at once.
    void setReregistrationHandler(std::function<void()> handler);
    // The device was taken off the service on purpose; registering again clears it.
    bool isUnregistered() const { return m_unregistered; }
    void setUnregistered(bool unregistered) { m_unregistered = unregistered; }
    void handleLaunching(const LaunchOptions &options) { m_launchOptions = options; }
    void setChannel(const QString &channel) { m_channel = channel; }
    // The stand-in accepts every token that is not empty.
    void registerDeviceToken(const QByteArray &token, const std::function<void()> &success,
                             const std::function<void()> &failure);

    bool isStarted() const { return m_started; }
    quint32 accessId() const { return m_accessId; }
    QString accessKey() const { return m_accessKey; }
    QString channel() const { return m_channel; }
    QByteArray deviceToken() const { return m_deviceToken; }
    const LaunchOptions &launchOptions() const { return m_launchOptions; }

private:
    bool m_started = false;
    bool m_unregistered = false;
    quint32 m_accessId = 0;
    QString m_accessKey;
    QString m_channel;
    QByteArray m_deviceToken;
    LaunchOptions m_launchOptions;
};

}  // namespace platform
