#include "app/ClientLauncher.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include "platform/foundation/PrivateFiles.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/DeviceIdentifier.h"
#include "platform/services/RemoteNotifications.h"
#include "platform/services/Settings.h"
#include "platform/media/ImageLoader.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"

#include "app/AppDelegate.h"
#include "app/AppLogCategories.h"
#include "app/Scenes.h"

std::shared_ptr<AppDelegate> ClientLauncher::launch(const QString &settingsFile, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error) *error = reason;
        return nullptr;
    };
    if (!settingsFile.isEmpty() && !QFileInfo(settingsFile).absoluteDir().exists()) {
        return fail(QStringLiteral("The folder of the settings file %1 does not exist").arg(settingsFile));
    }
    const QString settingsPath = settingsFile.isEmpty() ? platform::Settings::defaultPath() : settingsFile;
    QString note;
    const platform::Settings settings = platform::Settings::load(settingsPath, &note);
    if (!note.isEmpty()) {
        qCWarning(applog::launch).noquote() << note;
    }
    platform::Settings::setCurrent(settings);
    QString reason;
    if (!platform::makePrivateFolder(settings.dataFolder, &reason)) {
        return fail(QStringLiteral("Cannot keep data in %1 (%2); set another \"dataFolder\" in %3")
                        .arg(settings.dataFolder, reason, settingsPath));
    }
    qCDebug(applog::launch).noquote() << "Settings from" << settingsPath << "data in" << settings.dataFolder;
    platform::DeviceIdentifier::open(settings.deviceIdentifierFile);
    platform::UserDefaults::open(settings.dataFolder + QStringLiteral("/UserDefaults.json"));
    platform::screen::setSize(settings.device.screenWidth, settings.device.screenHeight);
    platform::ImageLoader::shared().setDataFolder(settings.dataFolder);
    registerScenes();

    const auto delegate = std::make_shared<AppDelegate>();
    AppDelegate::setShared(delegate);
    platform::RemoteNotifications::shared().setDeviceTokenHandler(
        [weak = std::weak_ptr(delegate)](const QByteArray &token) {
            if (const auto self = weak.lock()) {
                self->didRegisterForRemoteNotificationsWithDeviceToken(token);
            }
        });
    delegate->didFinishLaunchingWithOptions({});
    return delegate;
}

void ClientLauncher::openMainWindow(AppDelegate &delegate)
{
    delegate.window = std::make_unique<platform::Window>();
    delegate.window->makeKey();
    delegate.window->setRootViewController(platform::Storyboard::instantiateInitial(QStringLiteral("Main")));
}
