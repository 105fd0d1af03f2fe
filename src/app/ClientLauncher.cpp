#include "app/ClientLauncher.h"

#include <QDebug>

#include "platform/foundation/PrivateFiles.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/DeviceIdentifier.h"
#include "platform/services/RemoteNotifications.h"
#include "platform/services/Settings.h"
#include "platform/media/ImageLoader.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"

#include "app/AppDelegate.h"
#include "app/Scenes.h"

std::shared_ptr<AppDelegate> ClientLauncher::launch(const QString &settingsFile)
{
    QString note;
    const platform::Settings settings = platform::Settings::load(
        settingsFile.isEmpty() ? platform::Settings::defaultPath() : settingsFile, &note);
    if (!note.isEmpty()) {
        qWarning().noquote() << note;
    }
    platform::Settings::setCurrent(settings);
    platform::makePrivateFolder(settings.dataFolder);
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
