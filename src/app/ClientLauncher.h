#pragma once

#include <QString>

#include <memory>

class AppDelegate;

// Everything main does before the event loop, in one place so that tests can start a whole client.
class ClientLauncher {
public:
    // Reads the settings (`settingsFile`, or the default file when empty), makes the data folder the
    // user's alone, opens the user defaults in it and the device identifier the settings name, makes
    // the delegate the shared one and runs its launch.
    // Also sets the main screen's size from the device profile and registers the storyboards' scenes.
    // Null, with the reason in `*error`, when the client cannot start: a settings file named in a folder
    // that does not exist (a mistyped path would otherwise leave folders behind), or a data folder it
    // cannot write to.
    static std::shared_ptr<AppDelegate> launch(const QString &settingsFile, QString *error = nullptr);
    // Makes the delegate's window at the main screen's size, the key window, with the main storyboard's
    // initial scene (the start screen) as its root. Showing it is left to the caller.
    static void openMainWindow(AppDelegate &delegate);
};
