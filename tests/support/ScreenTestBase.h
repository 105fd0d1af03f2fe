#pragma once

#include <gtest/gtest.h>

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

#include "platform/services/Settings.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include "support/Gestures.h"
#include "support/Printers.h"
#include "support/TestStore.h"

namespace platform {
class AlertView;
}

// The base of every screen test: a client as the screens see it, made afresh for each test.
// - a temporary data folder with its user defaults and device identifier;
// - the manual Clock (advance() moves it; nothing waits for real time but replies);
// - the in-process TestStore, with every service host of the settings pointing at it;
// - a key Window of the device size (375 × 667 unless the test picks another with useDevice() or the
//   named sizes), the main screen set to the same size;
// - helpers to show a screen, tap, drag, wait for requests and replies, read the alerts on screen and
//   save a screenshot under <build>/screens.
// Alerts left open, registered scenes and a swapped-in text measurer are cleared after each test.
class ScreenTestBase : public ::testing::Test {
protected:
    static constexpr QSizeF kDefaultDevice{375, 667};

    void SetUp() override;
    void TearDown() override;

    // Device profile. Each remakes the window at the new size, so pick the device before showing screens.
    void useDevice(double width, double height);
    void useDevice320x480() { useDevice(320, 480); }
    void useDevice320x568() { useDevice(320, 568); }
    void useDevice414x736() { useDevice(414, 736); }
    void setSystemVersion(const QString &version);
    // The phone's machine name, which gives the model code ("iPhone3,1" is "10", "iPhone4,1" is "11" ...).
    void setMachineName(const QString &machineName);
    // Changes the current settings in place.
    void changeSettings(const std::function<void(platform::Settings &)> &change);
    // Points every service host at `origin` ("http://127.0.0.1:1234"); SetUp points them at `store`.
    void pointHostsAt(const QString &origin);
    // The current settings written to a file in the data folder (for code that reads a settings file).
    QString writeSettingsFile() const;
    QString dataFolder() const;

    // Fixed text metrics (every character as wide as the font size) instead of the fonts'.
    void useFixedTextMeasurer();

    // The window the helpers act on: the test's own, or the one given to useWindow (a launched client's).
    platform::Window &window() const { return *m_window; }
    void useWindow(platform::Window &window);
    // Makes `screen` the window's root.
    void show(const std::shared_ptr<platform::ViewController> &screen);
    // Shows `root` at the bottom of a navigation controller of type Nav and returns that.
    template <class Nav>
    std::shared_ptr<Nav> showInNavigation(const std::shared_ptr<platform::ViewController> &root)
    {
        auto navigation = std::make_shared<Nav>();
        navigation->setViewControllers({root}, false);
        show(navigation);
        return navigation;
    }

    // A tap at the centre of `view` through the window's hit-testing; false when something else (or
    // nothing) took it. Runs the layout pass first.
    bool tap(const platform::View *view);
    // A tap on the button titled `title` of the front-most alert or sheet; false when none has it.
    static bool tapAlertButton(const QString &title);
    // A finger from the centre of `view` moved by `by` over `seconds` of Clock time, then lifted: a list
    // dragged by (0, -300) shows what lay 300 points further down (and may decelerate on).
    void drag(const platform::View *view, const QPointF &by, double seconds = 0.2);
    // The mouse wheel over the centre of `view`: (0, 100) scrolls its content 100 points on, at once.
    // False when no view under it scrolls.
    bool scroll(const platform::View *view, const QPointF &delta);

    // Closes the alerts and sheets left open (TearDown does it too; a test that tears down its own
    // window first calls it before).
    static void closeAlerts();

    // Moves the manual Clock; also runs the main-thread work posted meanwhile.
    static void advance(double seconds);
    // Pumps the event loop (replies arriving) until `done` holds; false after `timeoutMs` real time.
    static bool pumpUntil(const std::function<bool()> &done, int timeoutMs = 5000);
    // Waits until `path` of the store received `count` requests in all.
    bool waitForRequests(const QString &path, int count = 1, int timeoutMs = 5000) const;
    // Waits until no request is in flight: every request the client sent has its answer (or failure)
    // handled. False after `timeoutMs` real time.
    static bool waitForReplies(int timeoutMs = 5000);
    // Waits until every reply on its way has been handled, and lays out what they brought.
    bool settle();

    // The JSON body of the newest request to `path` of the store, and how many it received.
    platform::Value lastBody(const QString &path) const;
    int requestCount(const QString &path) const;

    // Alerts shown now, oldest first, and their messages.
    static std::vector<std::shared_ptr<platform::AlertView>> visibleAlerts();
    static QStringList alertMessages();
    // The texts of the toasts on `view`, oldest first.
    static QStringList toasts(const platform::View *view);

    // Writes the window as <build>/screens/<name>.png and returns the path (empty, with a failure, when
    // it could not be written).
    QString screenshot(const QString &name);
    static QString screensFolder();

    TestStore store;

private:
    void makeWindow(const QSizeF &size);

    QTemporaryDir m_dir;
    std::unique_ptr<platform::Window> m_ownWindow;
    platform::Window *m_window = nullptr;
};
