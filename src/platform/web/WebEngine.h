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

// The browser engine of the client: one per process. Its libraries live in a module of their own
// (see WebBackend), which is loaded, and the engine started, when the first page is asked for: a
// client that never shows a web page pays neither for loading the engine nor for starting it, nor for
// the drawing context the engine shares with the window, which is made then too. Pages share one
// profile of the client's own, which keeps cookies and page storage under the storage folder, and never
// take a reply from the HTTP cache.
//
// Starting takes the engine a second or more, so it never holds up the main thread's answer to the tap
// that asked for the first page: the drawing context and the module's libraries are made and loaded on
// another thread, and the engine itself, which must start on the main thread, starts once the window
// shows the screen the tap opened in place (see WindowSettleWait), at the latest kLongestWait after.
// Main thread only.
class WebEngine {
public:
    // Gets the running engine, or null (logged) when the engine cannot run.
    using Ready = std::function<void(WebBackend *engine)>;

    // Seconds the engine's start waits at most for the window to stop moving.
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
    // Hands the engine to `ready` once it runs: at once when it does, else in a later turn of the event
    // loop, after starting it as above; not at all when `owner` has gone by then. Null when it cannot run.
    void whenRunning(std::weak_ptr<const void> owner, Ready ready);
    // The host widget of `window` while the window is shown, else null.
    static QWidget *shownHost(const Window *window);
    // A page of the running engine for `events`, whose widget waits in `host` (null: the key window's)
    // for its place.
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

    void prepare();
    void loadModule();
    void moduleLoaded(Make make, const QString &error);
    void start(Make make);
    void fail();
    void handOver();

    QString m_storageFolder;
    std::unique_ptr<WebBackend> m_backend;
    std::vector<Waiter> m_waiters;
    bool m_preparing = false;
    double m_askedAt = 0;
    bool m_loadFailed = false;
};

}  // namespace platform
