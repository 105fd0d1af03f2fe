#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "platform/foundation/Value.h"
#include "platform/services/LaunchOptions.h"
#include "platform/services/Settings.h"

class AppDelegate;

// Everything main does before the event loop, in one place so that tests can start a whole client.
class ClientLauncher {
public:
    // Reads the settings (`settingsFile`, or the default file when empty), makes them current and the
    // data folder the user's alone. False, with the reason in `*error`, when the client cannot start: a
    // settings file named in a folder that does not exist (a mistyped path would otherwise leave folders
    // behind), or a data folder it cannot write to.
    static bool useSettings(const QString &settingsFile, QString *error = nullptr);
    // The settings useSettings would use, read as they stand, with nothing written or made: what a start
    // that hands its request to a running client needs. Nullopt, with the reason in `*error`, where
    // useSettings would fail on the settings file's folder.
    static std::optional<platform::Settings> readSettings(const QString &settingsFile,
                                                          QString *error = nullptr);
    // useSettings, then opens the user defaults in the data folder and the device identifier the
    // settings name, makes the delegate the shared one and runs its launch with `options` (an address in
    // them is opened right after). Also sets the main screen's size from the device profile, registers
    // the storyboards' scenes, and takes what later starts of the client hand over (see
    // InstanceChannel): the client's own addresses, which payment apps open, come back to it that way.
    // Null, with the reason in `*error`, when useSettings fails.
    static std::shared_ptr<AppDelegate> launch(const QString &settingsFile,
                                               const platform::LaunchOptions &options = {},
                                               QString *error = nullptr);
    // Makes the delegate's window at the main screen's size, the key window, with the main storyboard's
    // initial scene (the start screen) as its root. Showing it is left to the caller.
    static void openMainWindow(AppDelegate &delegate);
    // What main does: launch() and openMainWindow() with the window shown, but with the start screen's
    // launch picture painted first. The launch's slow steps (the single-instance channel, the first
    // requests, the cart database) and the building of the tab frame run in the event loop right after
    // that first paint, in the order launch() and openMainWindow() run them, so what the store sees is
    // the same. Then the browser engine starts while the start screen holds its picture (see
    // WebEngine::startWhenIdle). Null, with the reason in `*error`, when useSettings fails.
    static std::shared_ptr<AppDelegate> start(const QString &settingsFile,
                                              const platform::LaunchOptions &options = {},
                                              QString *error = nullptr);

    // What a later start hands over: {"openURL": address}, {"push": payload} or {"activate": true}.
    static platform::Value openURLMessage(const QString &address);
    static platform::Value pushMessage(const platform::Value &payload);
    static platform::Value activateMessage();

private:
    // launch() up to its slow steps: the settings, stores, scenes and the shared delegate.
    static std::shared_ptr<AppDelegate> prepare(const QString &settingsFile, QString *error);
    static void runLaunchSteps(const std::shared_ptr<AppDelegate> &delegate,
                               const platform::LaunchOptions &options);
    // `startAtOnce`: the start screen builds its tab frame and starts its hold as it loads.
    static void openWindow(AppDelegate &delegate, bool startAtOnce);
    static void listenForLaterStarts(const std::shared_ptr<AppDelegate> &delegate);
    static void takeOver(AppDelegate &delegate, const platform::Value &message);
};
