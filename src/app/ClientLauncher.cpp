/*
 * Builds and starts a client before the event loop. Settings are checked and made current, the
 * stores and services are pointed at the data folder, and a shared AppDelegate is made. Its launch
 * steps run at once (launch) or after the window's first paint (start). Those steps open an
 * InstanceChannel so later starts can hand over addresses and pushes as small Value messages,
 * which takeOver routes to the delegate before raising the window. Each deferred callback holds
 * the delegate weakly and does nothing once it is gone.
 */
#include "app/ClientLauncher.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/PrivateFiles.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/DeviceIdentifier.h"
#include "platform/services/InstanceChannel.h"
#include "platform/services/PaymentAggregator.h"
#include "platform/services/RemoteNotifications.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/media/ImageLoader.h"
#include "platform/media/PhotoPicker.h"
#include "platform/ui/AfterPaint.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"
#include "platform/web/WebEngine.h"

#include "ui/shared/PaymentReturnSource.h"

#include "app/AppDelegate.h"
#include "app/AppLogCategories.h"
#include "app/PaymentSheet.h"
#include "app/RPStartViewController.h"
#include "app/Scenes.h"

namespace {

// Keys of the hand-over messages; the builders below and takeOver must agree on them.
const QString kOpenURL = QStringLiteral("openURL");
const QString kPush = QStringLiteral("push");
const QString kActivate = QStringLiteral("activate");

QString settingsPathOf(const QString &settingsFile)
{
    // An empty name means the platform's default settings path.
    return settingsFile.isEmpty() ? platform::Settings::defaultPath() : settingsFile;
}

// Why `settingsFile` cannot be used ("" when it can): a settings file named in a folder that does not
// exist (a mistyped path would otherwise leave folders behind).
QString refusalOf(const QString &settingsFile)
{
    // An empty name is never refused, since the default path is used instead.
    if (!settingsFile.isEmpty() && !QFileInfo(settingsFile).absoluteDir().exists())
        return QStringLiteral("The folder of the settings file %1 does not exist").arg(settingsFile);
    return {};
}

}  // namespace

std::optional<platform::Settings> ClientLauncher::readSettings(const QString &settingsFile, QString *error)
{
    // Only the folder check is shared with useSettings; reading here creates no folders or files.
    if (const QString refusal = refusalOf(settingsFile); !refusal.isEmpty()) {
        if (error) *error = refusal;
        return std::nullopt;
    }
    return platform::Settings::read(settingsPathOf(settingsFile));
}

bool ClientLauncher::useSettings(const QString &settingsFile, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error) *error = reason;
        return false;
    };
    if (const QString refusal = refusalOf(settingsFile); !refusal.isEmpty()) return fail(refusal);
    const QString settingsPath = settingsPathOf(settingsFile);
    QString note;
    // Problems found while loading come back as a note, not a failure, so the note is only logged
    // and the settings are still used.
    const platform::Settings settings = platform::Settings::load(settingsPath, &note);
    if (!note.isEmpty()) {
        qCWarning(applog::launch).noquote() << note;
    }
    // Made current before the data folder check, so these settings stay current even when that
    // check fails.
    platform::Settings::setCurrent(settings);
    QString reason;
    if (!platform::makePrivateFolder(settings.dataFolder, &reason)) {
        return fail(QStringLiteral("Cannot keep data in %1 (%2); set another \"dataFolder\" in %3")
                        .arg(settings.dataFolder, reason, settingsPath));
    }
    qCDebug(applog::launch).noquote() << "Settings from" << settingsPath << "data in" << settings.dataFolder;
    return true;
}

std::shared_ptr<AppDelegate> ClientLauncher::launch(const QString &settingsFile,
                                                    const platform::LaunchOptions &options, QString *error)
{
    // A null delegate means the settings could not be used, and the reason is already in *error.
    const auto delegate = prepare(settingsFile, error);
    if (delegate) runLaunchSteps(delegate, options);
    return delegate;
}

std::shared_ptr<AppDelegate> ClientLauncher::start(const QString &settingsFile,
                                                   const platform::LaunchOptions &options, QString *error)
{
    const auto delegate = prepare(settingsFile, error);
    if (!delegate) return nullptr;
    // The start screen is told to wait, so it shows only the launch picture until begin() is
    // called below.
    openWindow(*delegate, /*startAtOnce=*/false);
    delegate->window->show();
    // The steps are deferred until the window paints, so the launch picture is on screen before
    // the slow steps run.
    platform::afterPaintWhere(
        delegate->window->hostWidget(), [] { return true; },
        [weak = std::weak_ptr(delegate), options] {
            const auto self = weak.lock();
            if (!self) return;
            runLaunchSteps(self, options);
            // The root may have been replaced or may not be a start screen, so begin() runs only
            // on a start screen that is still waiting.
            const auto start =
                self->window
                    ? std::dynamic_pointer_cast<RPStartViewController>(self->window->rootViewController())
                    : nullptr;
            if (start && start->waitsForLaunch) start->begin();
            // The start screen holds a still picture: time nobody waits on, for the engine's start,
            // which would otherwise hold up the first web page the shopper opens.
            platform::WebEngine::shared().startWhenIdle();
        });
    return delegate;
}

std::shared_ptr<AppDelegate> ClientLauncher::prepare(const QString &settingsFile, QString *error)
{
    // Nothing else is opened or set when the settings cannot be used.
    if (!useSettings(settingsFile, error)) return nullptr;
    const platform::Settings &settings = platform::Settings::current();
    platform::DeviceIdentifier::open(settings.deviceIdentifierFile);
    platform::UserDefaults::open(settings.dataFolder + QStringLiteral("/UserDefaults.json"));
    platform::screen::setSize(settings.device.screenWidth, settings.device.screenHeight);
    platform::ImageLoader::shared().setDataFolder(settings.dataFolder);
    platform::PhotoPicker::setFolder(platform::PhotoPicker::Source::PhotoLibrary,
                                     settings.standIns.photoLibraryFolder);
    platform::PhotoPicker::setFolder(platform::PhotoPicker::Source::Camera, settings.standIns.cameraFolder);
    platform::WebEngine::shared().setStorageFolder(settings.dataFolder + QStringLiteral("/WebEngine"));
    platform::PaymentAggregator::shared().setSheet(PaymentSheet::ask);
    registerScenes();

    const auto delegate = std::make_shared<AppDelegate>();
    // Made shared before any launch step runs, so screens built later find it through shared().
    AppDelegate::setShared(delegate);
    // The handler holds the delegate weakly, so a token that arrives after the delegate is gone is
    // dropped.
    platform::RemoteNotifications::shared().setDeviceTokenHandler(
        [weak = std::weak_ptr(delegate)](const QByteArray &token) {
            if (const auto self = weak.lock()) {
                self->didRegisterForRemoteNotificationsWithDeviceToken(token);
            }
        });
    return delegate;
}

void ClientLauncher::runLaunchSteps(const std::shared_ptr<AppDelegate> &delegate,
                                    const platform::LaunchOptions &options)
{
    // Opened before the delegate's launch sequence runs, so instanceChannel is set during and
    // after it.
    listenForLaterStarts(delegate);
    delegate->didFinishLaunchingWithOptions(options);
    if (options.url.isValid()) {
        // Posted to the main queue instead of opened at once, so the address is handled after the
        // current launch work returns.
        platform::dispatch::toMain([weak = std::weak_ptr(delegate), url = options.url] {
            if (const auto self = weak.lock()) self->openURL(url);
        });
    }
}

void ClientLauncher::listenForLaterStarts(const std::shared_ptr<AppDelegate> &delegate)
{
    auto channel = std::make_unique<platform::InstanceChannel>(platform::Settings::current().dataFolder);
    QString error;
    // A failed listen is only logged: the client still runs, but later starts cannot hand it
    // anything.
    const bool listening = channel->listen(
        [weak = std::weak_ptr(delegate)](const platform::Value &message) {
            if (const auto self = weak.lock()) takeOver(*self, message);
        },
        &error);
    if (!listening) qCWarning(applog::launch).noquote() << "Later starts cannot reach this client:" << error;
    // The phone gives an app's own addresses back to it; here they take the road a later start takes.
    platform::UrlOpener::shared().setHandler(
        QLatin1String(PaymentReturnSource::urlScheme), [weak = std::weak_ptr(delegate)](const QUrl &url) {
            const auto self = weak.lock();
            if (self && self->instanceChannel)
                self->instanceChannel->post(openURLMessage(url.toString()), {});
        });
    delegate->instanceChannel = std::move(channel);
}

void ClientLauncher::takeOver(AppDelegate &delegate, const platform::Value &message)
{
    // An openURL key wins over a push; an activate message, or anything else, only raises the
    // window.
    if (message.contains(kOpenURL)) {
        delegate.openURL(QUrl(message[kOpenURL].text()));
    } else if (message[kPush].isObject()) {
        delegate.didReceiveRemoteNotification(message[kPush]);
    }
    // Raised and activated whatever the message was, as long as a window exists.
    if (QWidget *host = delegate.window ? delegate.window->hostWidget() : nullptr) {
        host->raise();
        host->activateWindow();
    }
}

platform::Value ClientLauncher::openURLMessage(const QString &address)
{
    platform::Value message;
    message.insert(kOpenURL, address);
    return message;
}

platform::Value ClientLauncher::pushMessage(const platform::Value &payload)
{
    platform::Value message;
    message.insert(kPush, payload);
    return message;
}

platform::Value ClientLauncher::activateMessage()
{
    platform::Value message;
    message.insert(kActivate, true);
    return message;
}

void ClientLauncher::openMainWindow(AppDelegate &delegate) { openWindow(delegate, /*startAtOnce=*/true); }

void ClientLauncher::openWindow(AppDelegate &delegate, bool startAtOnce)
{
    // Replaces any window the delegate held before.
    delegate.window = std::make_unique<platform::Window>();
    delegate.window->makeKey();
    const auto root = platform::Storyboard::instantiateInitial(QStringLiteral("Main"));
    if (const auto start = std::dynamic_pointer_cast<RPStartViewController>(root)) {
        // Any other root ignores startAtOnce.
        start->waitsForLaunch = !startAtOnce;
    }
    delegate.window->setRootViewController(root);
}
