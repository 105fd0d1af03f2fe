#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

#include "platform/foundation/InstallLayout.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/AppInfo.h"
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

// Without a display the client can still print its help or run the launch alone; its window needs
// one. False when this run cannot go on.
bool prepareDisplay(int argc, char **argv)
{
    if (hasDisplay()) {
        return true;
    }
    if (opensWindow(argc, argv)) {
        std::fputs(
            "No display found. The client opens a window; on a machine without a screen run it under a "
            "virtual one:\n  xvfb-run -a -s \"-screen 0 1280x1024x24\" scripts/run\n",
            stderr);
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

struct CommandLine {
    QString settingsFile;
    bool launchOnly = false;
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
    parser.addOptions({settingsOption, launchOnlyOption});
    parser.process(application);
    return {parser.value(settingsOption), parser.isSet(launchOnlyOption)};
}

void usePictures(const QString &folder)
{
    if (QFileInfo(folder).isDir()) {
        qCDebug(applog::launch).noquote() << "Pictures from" << folder;
    } else {
        qCWarning(applog::launch).noquote()
            << "No pictures at" << folder << "(RUVA_IMAGES_DIR names another folder); screens show none";
    }
    platform::Image::setFolder(folder);
}

int runWindow(QApplication &application, const std::shared_ptr<AppDelegate> &delegate)
{
    ClientLauncher::openMainWindow(*delegate);
    delegate->window->show();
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
    if (!prepareDisplay(argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(platform::AppInfo::name));
    QApplication::setApplicationVersion(QLatin1String(platform::AppInfo::shortVersion));
    usePictures(platform::InstallLayout::folder("RUVA_IMAGES_DIR", QStringLiteral("images")));

    const CommandLine commandLine = readCommandLine(application);
    QString error;
    const auto delegate = ClientLauncher::launch(commandLine.settingsFile, &error);
    if (!delegate) {
        std::fprintf(stderr, "ruva: %s\n", qPrintable(error));
        return 1;
    }
    if (commandLine.launchOnly) {
        return platform::UserDefaults::standard().synchronize() ? 0 : 1;
    }
    return runWindow(application, delegate);
}
