#pragma once

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QWebEnginePage;
class QWebEngineProfile;

namespace platform {

class FreshRequestInterceptor;

// The browser engine of the client: one per process, started when the first page is made, so a client
// that never shows a web page pays neither its start-up time nor its memory. Pages share one profile
// of the client's own, which keeps cookies and page storage under the storage folder.
//
// Pages never take a reply from the HTTP cache: every request goes to its server, as if the cache were
// cleared after each load. (The engine's own ways to clear or turn off its cache are not used: while
// the engine clears its cache, a page opened as another closes never finishes loading, and changing
// the cache type makes the first load after it hang now and then.)
// Main thread only.
class WebEngine {
public:
    static WebEngine &shared();

    // Called before the application object exists: lets the engine share the window's drawing
    // context. Starts nothing.
    static void prepareApplication();

    // Where the profile keeps its files. A profile open on another folder is closed first (its pages
    // with it), so the folder can go away afterwards.
    void setStorageFolder(const QString &folder);
    QString storageFolder() const { return m_storageFolder; }

    bool isStarted() const { return m_profile != nullptr; }
    // The client's profile; starts the engine on the first call.
    QWebEngineProfile *profile();
    // Takes `page` (of this profile) into the list closeProfile() closes, unless it is deleted before.
    void track(QWebEnginePage *page);

    // Does nothing when the engine has not started: there is nothing to delete then.
    void deleteAllCookies();

    // Closes every page and then the profile: the engine wants pages gone before their profile, and the
    // profile gone before its storage folder or the application.
    void closeProfile();

private:
    WebEngine();
    ~WebEngine();

    QString m_storageFolder;
    std::unique_ptr<FreshRequestInterceptor> m_freshRequests;
    QWebEngineProfile *m_profile = nullptr;
    std::vector<QPointer<QWebEnginePage>> m_pages;
};

}  // namespace platform
