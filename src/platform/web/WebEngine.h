#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace platform {

class WebBackend;
class WebPageBackend;
class WebPageEvents;
class Window;

// The browser engine of the client: one per process. Its libraries live in a module of their own (see
// WebBackend), which is loaded, and the engine started, when the first page is asked for or, ahead of
// that, when the client has time to spare (startWhenIdle); until then the client pays neither for
// loading the engine nor for starting it, nor for the drawing context the engine shares with the window.
// Pages share one profile of the client's own, which keeps cookies and page storage under the storage
// folder, and never take a reply from the HTTP cache.
//
// What it costs the main thread comes in steps, each at a moment when the key window shows nothing
// moving (see WindowSettleWait), so that it never holds up the answer to a tap:
//  - the drawing context and the module's libraries, made and loaded on other threads;
//  - the engine's own start, which must run on the main thread and holds it for a second or more,
//    mostly waiting for the engine's helper processes to come up;
//  - the window's change to drawing with OpenGL, which Qt makes when the engine's first widget joins it
//    (behind a picture of itself, see WindowCurtain);
//  - for that change, the window's first page with its widget, made ready in the key window, out of
//    sight, before it is asked for.
// A page asked for is made at once when the engine runs and the window draws with OpenGL already, or
// takes the page made ready; else what is missing is made once the window shows the screen the tap
// opened in place, at the latest kLongestWait after.
// Main thread only.
class WebEngine {
public:
    // Gets the running engine, or null (logged) when the engine cannot run.
    using Ready = std::function<void(WebBackend *engine)>;

    // Seconds a step waits at most for the window to stop moving.
    static constexpr double kLongestWait = 0.5;

    static WebEngine &shared();

    // Where the profile keeps its files. A profile open on another folder closes (its pages with it)
    // when the next page is made, or at closeProfile(), after which its folder can go away; named again
    // before then, its own folder leaves it open.
    void setStorageFolder(const QString &folder);

    // Whether the engine runs and has its profile open.
    bool isStarted() const;
    // The engine once it runs, else null.
    WebBackend *backend() const;
    // Takes the steps above with nobody waiting, so that the first page asked for finds the engine
    // running and a page ready: for a moment when the shopper waits on nothing else (the engine's own
    // start still holds the main thread a second or more).
    void startWhenIdle();
    // Hands the engine to `ready` once it runs and a page for the key window costs little (see above):
    // at once when it does, else in a later turn of the event loop, after the steps above; not at all when
    // `owner` has gone by then. Null when it cannot run.
    void whenRunning(std::weak_ptr<const void> owner, Ready ready);
    // The host widget of `window` while the window is shown, else null.
    static QWidget *shownHost(const Window *window);
    // A page of the running engine for `events`, whose widget waits in `host` (null: the key window's)
    // for its place, taking the page made ready when it fits.
    std::unique_ptr<WebPageBackend> makePage(WebPageEvents &events, QWidget *host);

    // Both do nothing when the engine has not started.
    void deleteAllCookies();
    // Closes every page and then the profile: the engine wants pages gone before their profile, and the
    // profile gone before its storage folder or the application.
    void closeProfile();

private:
    using Make = WebBackend *(*)();
    struct Waiter {
        std::weak_ptr<const void> owner;
        Ready ready;
    };

    WebEngine();
    ~WebEngine();

    // The next of the steps above.
    void goOn();
    void prepare();
    void loadModule();
    void moduleLoaded(Make make, const QString &error);
    // Takes the next step at the next moment the key window is still, unless one is under way.
    void stepWhenStill();
    void step();
    // Whether a page for the key window can be handed out now: ready-made, or quick to make.
    bool pageCanBeMade() const;
    void fail();
    void handOver();

    QString m_storageFolder;
    std::unique_ptr<WebBackend> m_backend;
    Make m_make = nullptr;
    std::vector<Waiter> m_waiters;
    bool m_preparing = false;
    bool m_stepping = false;
    bool m_startingIdle = false;
    bool m_loadFailed = false;
};

}  // namespace platform
