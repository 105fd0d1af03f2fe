#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

#include "platform/foundation/InstallLayout.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/AppInfo.h"
#include "platform/services/InstanceChannel.h"
#include "platform/services/Settings.h"
#include "platform/media/Image.h"

#include "app/AppDelegate.h"
#include "app/AppLogCategories.h"
#include "app/ApplicationStateRelay.h"
#include "app/ClientLauncher.h"

namespace {

// Whether this run opens the client window, rather than only printing or running the launch.
bool opensWindow(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"--launch-only", "--help", "-h", "--help-all", "--version", "-v"}) {
            if (std::strcmp(argv[i], option) == 0) {
                return false;
            }
        }
    }
    return true;
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Without a display the client can still print its help, run the launch alone or hand what it was
// started with to a running client (which has a display of its own); only its window needs one.
// Returns whether this run needs a display it lacks.
bool prepareDisplay(int argc, char **argv)
{
    if (hasDisplay()) {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return opensWindow(argc, argv);
}

int noDisplay()
{
    std::fputs(
        "No display found. The client opens a window; on a machine without a screen run it under a "
        "virtual one:\n  xvfb-run -a -s \"-screen 0 1280x1024x24\" scripts/run\n",
        stderr);
    return 1;
}

struct CommandLine {
    QString settingsFile;
    bool launchOnly = false;
    QString openUrl;
    QString pushFile;
};

CommandLine readCommandLine(QApplication &application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The store's shopping client."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"), QStringLiteral("Read the settings from <file> (created when missing)."),
        QStringLiteral("file"));
    const QCommandLineOption launchOnlyOption(
        QStringLiteral("launch-only"), QStringLiteral("Run the launch, write the user defaults and exit."));
    const QCommandLineOption openUrlOption(
        QStringLiteral("open-url"),
        QStringLiteral("Open <url> (a payment app's return address) in the running client, or in a new one."),
        QStringLiteral("url"));
    const QCommandLineOption pushOption(
        QStringLiteral("push"),
        QStringLiteral("Deliver the push message in <file> (a JSON object of at most 64 KB) to the running "
                       "client, or start one with it."),
        QStringLiteral("file"));
    parser.addOptions({settingsOption, launchOnlyOption, openUrlOption, pushOption});
    parser.process(application);
    return {parser.value(settingsOption), parser.isSet(launchOnlyOption), parser.value(openUrlOption),
            parser.value(pushOption)};
}

// The push payload of `path`; nullopt, with the reason printed, when it is unreadable, too large or not
// a JSON object.
std::optional<platform::Value> readPushFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "ruva: cannot read %s\n", qPrintable(path));
        return std::nullopt;
    }
    const QByteArray bytes = file.read(platform::InstanceChannel::maxMessageBytes + 1);
    const QString refusal = platform::InstanceChannel::refusal(bytes);
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "ruva: %s: %s\n", qPrintable(path), qPrintable(refusal));
        return std::nullopt;
    }
    return platform::Value::fromJson(bytes);
}

// What this start asks of a client: launch options for a new one, and the same as a message for one
// that runs already. False when the command line asks for something unusable.
bool readRequest(const CommandLine &commandLine, platform::LaunchOptions &options, platform::Value &message)
{
    message = ClientLauncher::activateMessage();
    if (!commandLine.pushFile.isEmpty()) {
        const std::optional<platform::Value> payload = readPushFile(commandLine.pushFile);
        if (!payload) return false;
        options.remoteNotification = *payload;
        message = ClientLauncher::pushMessage(*payload);
    }
    if (!commandLine.openUrl.isEmpty()) {
        options.url = QUrl(commandLine.openUrl);
        if (!options.url.isValid() || options.url.scheme().isEmpty()) {
            std::fprintf(stderr, "ruva: --open-url takes an address with a scheme\n");
            return false;
        }
        message = ClientLauncher::openURLMessage(commandLine.openUrl);
    }
    return true;
}

// Hands `message` to a client already running on this data folder. True when this start is done: the
// running client took it (exit 0) or refused it (*exitCode 1).
bool handedOver(const platform::Value &message, const QString &dataFolder, int *exitCode)
{
    platform::InstanceChannel channel(dataFolder);
    QString answer;
    switch (channel.send(message, &answer)) {
        case platform::InstanceChannel::Handover::Delivered:
            std::printf("ruva: handed to the running client\n");
            *exitCode = 0;
            return true;
        case platform::InstanceChannel::Handover::Refused:
            std::fprintf(stderr, "ruva: the running client %s\n", qPrintable(answer));
            *exitCode = 1;
            return true;
        case platform::InstanceChannel::Handover::NoInstance:
            return false;
    }
    return false;
}

// The pictures the screens name, from `folder`, decoded for the pixel ratio of the screens the window
// may be shown on (the highest of them).
void usePictures(const QString &folder)
{
    if (QFileInfo(folder).isDir()) {
        qCDebug(applog::launch).noquote() << "Pictures from" << folder;
    } else {
        qCWarning(applog::launch).noquote()
            << "No pictures at" << folder << "(RUVA_IMAGES_DIR names another folder); screens show none";
    }
    platform::Image::setFolder(folder);
    platform::Image::setPixelRatio(qApp->devicePixelRatio());
}

// The client's window, shown by ClientLauncher::start, until it closes.
int runWindow(QApplication &application, const std::shared_ptr<AppDelegate> &delegate)
{
    ApplicationStateRelay::follow(application, delegate);
    const int result = application.exec();
    // The window's widget must go before the application object does.
    delegate->window.reset();
    AppDelegate::setShared(nullptr);
    return result;
}

}  // namespace

int main(int argc, char **argv)
{
    const bool lacksDisplay = prepareDisplay(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(platform::AppInfo::name));
    QApplication::setApplicationVersion(platform::AppInfo::current().shortVersion);
    usePictures(platform::InstallLayout::folder("RUVA_IMAGES_DIR", QStringLiteral("images")));

    const CommandLine commandLine = readCommandLine(application);
    platform::LaunchOptions options;
    platform::Value message;
    if (!readRequest(commandLine, options, message)) {
        return 2;
    }
    QString error;
    // A start that hands its request to a running client leaves the settings and the data as they are.
    const std::optional<platform::Settings> settings =
        ClientLauncher::readSettings(commandLine.settingsFile, &error);
    int exitCode = 0;
    if (settings && !commandLine.launchOnly && handedOver(message, settings->dataFolder, &exitCode)) {
        return exitCode;
    }
    if (!ClientLauncher::useSettings(commandLine.settingsFile, &error)) {
        std::fprintf(stderr, "ruva: %s\n", qPrintable(error));
        return 1;
    }
    if (lacksDisplay) {
        return noDisplay();
    }
    // With a window, its first frame comes before the launch's slow steps (ClientLauncher::start).
    const auto delegate = commandLine.launchOnly
                              ? ClientLauncher::launch(commandLine.settingsFile, options, &error)
                              : ClientLauncher::start(commandLine.settingsFile, options, &error);
    if (!delegate) {
        std::fprintf(stderr, "ruva: %s\n", qPrintable(error));
        return 1;
    }
    if (commandLine.launchOnly) {
        return platform::UserDefaults::standard().synchronize() ? 0 : 1;
    }
    return runWindow(application, delegate);
}
