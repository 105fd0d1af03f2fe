#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

enum NotificationType { NotificationBadge = 1, NotificationSound = 2, NotificationAlert = 4 };

struct NotificationAction {
    QString identifier;
    QString title;
    bool activatesInForeground = false;
    bool destructive = false;
    bool authenticationRequired = false;
};

struct NotificationCategory {
    QString identifier;
    std::vector<NotificationAction> defaultContextActions;
    std::vector<NotificationAction> minimalContextActions;
};

struct NotificationSettings {
    int types = 0;  // NotificationType flags
    std::vector<NotificationCategory> categories;
};

// Stand-in for the system's remote-notification registration and the application badge. It keeps
// what it was asked, and answers a registration with a device token made from the device
// identifier, in a later turn of the event loop, as the system would.
class RemoteNotifications {
public:
    static RemoteNotifications &shared();

    void setDeviceTokenHandler(std::function<void(const QByteArray &)> handler);
    // The newer registration: settings with their categories, then registerForRemoteNotifications().
    void registerUserNotificationSettings(const NotificationSettings &settings);
    void registerForRemoteNotifications();
    // The older registration: types only.
    void registerForRemoteNotificationTypes(int types);

    void setApplicationBadgeNumber(int number) { m_badgeNumber = number; }
    int applicationBadgeNumber() const { return m_badgeNumber; }

    const std::optional<NotificationSettings> &userNotificationSettings() const { return m_settings; }
    int remoteNotificationTypes() const { return m_types; }
    int registrationCount() const { return m_registrations; }

private:
    void answerWithToken();

    std::function<void(const QByteArray &)> m_tokenHandler;
    std::optional<NotificationSettings> m_settings;
    int m_types = 0;
    int m_registrations = 0;
    int m_badgeNumber = 0;
};

}  // namespace platform
