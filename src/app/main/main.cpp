#include "app/AppDelegate.h"
#include "app/ApplicationStateRelay.h"
#include "app/ClientLauncher.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/AppInfo.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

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

}  // namespace

int main(int argc, char **argv) {
    if (!hasDisplay()) {
        if (opensWindow(argc, argv)) {
            std::fputs("No display found. The client opens a window; on a machine without a screen run it under a "
                       "virtual one:\n  xvfb-run -s \"-screen 0 1280x1024x24\" scripts/run\n",
                       stderr);
            return 1;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QLatin1String(platform::AppInfo::name));
    QApplication::setApplicationVersion(QLatin1String(platform::AppInfo::shortVersion));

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

    const auto delegate = ClientLauncher::launch(parser.value(settingsOption));
    if (parser.isSet(launchOnlyOption)) {
        return platform::UserDefaults::standard().synchronize() ? 0 : 1;
    }
    ClientLauncher::openMainWindow(*delegate);
    delegate->window->show();
    ApplicationStateRelay::follow(application, delegate);
    const int result = application.exec();
    // The window's widget must go before the application object does.
    delegate->window.reset();
    AppDelegate::setShared(nullptr);
    return result;
}
