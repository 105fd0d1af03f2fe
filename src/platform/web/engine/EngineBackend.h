#pragma once

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

#include "platform/web/backend/WebBackend.h"

class QWebEngineProfile;
class QWebEnginePage;
class QWebEngineView;
class QWidget;

namespace platform {

class FreshRequestInterceptor;
class WebPage;

// The browser engine: one profile of the client's own, which keeps cookies and page storage under the
// storage folder, the pages made with it, and a page made ready before it is asked for.
//
// Pages never take a reply from the HTTP cache: every request goes to its server, as if the cache were
// cleared after each load. (The engine's own ways to clear or turn off its cache are not used: while
// the engine clears its cache, a page opened as another closes never finishes loading, and changing
// the cache type makes the first load after it hang now and then.)
class EngineBackend : public WebBackend {
public:
    EngineBackend();
    ~EngineBackend() override;

    void setStorageFolder(const QString &folder) override;
    void start() override { profile(); }
    bool isStarted() const override { return m_profile != nullptr; }
    std::unique_ptr<WebPageBackend> makePage(WebPageEvents &events, QWidget *host) override;
    void makeReadyPage(QWidget *host) override;
    bool hasReadyPage(const QWidget *host) const override;
    void deleteAllCookies() override;
    void closeProfile() override;

private:
    // A page and the widget that waits to show it.
    struct Parts {
        QPointer<WebPage> page;
        QPointer<QWebEngineView> widget;
    };

    QWebEngineProfile &profile();
    Parts makeParts(QWidget *host);

    QString m_storageFolder;
    QString m_profileFolder;  // where the open profile keeps its storage
    std::unique_ptr<FreshRequestInterceptor> m_freshRequests;
    QWebEngineProfile *m_profile = nullptr;
    std::vector<QPointer<QWebEnginePage>> m_pages;
    Parts m_ready;
};

}  // namespace platform
