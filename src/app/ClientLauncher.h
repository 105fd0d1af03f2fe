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
    static std::shared_ptr<AppDelegate> launch(const QString &settingsFile);
    // Makes the delegate's window at the main screen's size, the key window, with the main storyboard's
    // initial scene (the start screen) as its root. Showing it is left to the caller.
    static void openMainWindow(AppDelegate &delegate);
};
