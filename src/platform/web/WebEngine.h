#pragma once

#include <QString>

#include <memory>

namespace platform {

class WebBackend;

// The browser engine of the client: one per process. Its libraries live in a module of their own
// (see WebBackend), which is loaded, and the engine started, when the first page is made: a client
// that never shows a web page pays neither for loading the engine nor for starting it, nor for the
// drawing context the engine shares with the window, which is made then too. Pages share one
// profile of the client's own, which keeps cookies and page storage under the storage folder, and never
// take a reply from the HTTP cache.
// Main thread only.
class WebEngine {
public:
    static WebEngine &shared();

    // Where the profile keeps its files. A profile open on another folder closes (its pages with it)
    // when the next page is made, or at closeProfile(), after which its folder can go away; named again
    // before then, its own folder leaves it open.
    void setStorageFolder(const QString &folder);

    bool isStarted() const;
    // The engine, loaded on the first call; null (logged) when its module cannot be loaded.
    WebBackend *backend();

    // Both do nothing when the engine has not started.
    void deleteAllCookies();
    // Closes every page and then the profile: the engine wants pages gone before their profile, and the
    // profile gone before its storage folder or the application.
    void closeProfile();

private:
    WebEngine();
    ~WebEngine();

    QString m_storageFolder;
    std::unique_ptr<WebBackend> m_backend;
    bool m_loadFailed = false;
};

}  // namespace platform
