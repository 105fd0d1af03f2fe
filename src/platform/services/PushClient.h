#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

#include "platform/services/LaunchOptions.h"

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
    // Every push the client received while running, for the service's own bookkeeping.
    void handleReceiveNotification(const Value &payload) { m_received.push_back(payload); }
    const std::vector<Value> &receivedNotifications() const { return m_received; }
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
    std::vector<Value> m_received;
};

}  // namespace platform
