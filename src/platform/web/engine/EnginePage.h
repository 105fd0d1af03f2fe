#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include "platform/web/backend/WebBackend.h"

class QWebChannel;
class QWebEngineProfile;
class QWebEngineView;

namespace platform {

class ScriptBridge;
class WebPage;

// One page of the engine: the page itself, its web channel to the client, and the scripts that give
// pages on trusted origins their functions, installed again at every navigation of the main frame.
class EnginePage : public WebPageBackend {
public:
    EnginePage(QWebEngineProfile &profile, WebPageEvents &events);
    ~EnginePage() override;

    // The engine's page, for the profile's list of pages to close.
    WebPage *page() const { return m_page; }

    bool isOpen() const override { return !m_page.isNull(); }
    void setScriptFunctions(const QStringList &calling, const QStringList &answering,
                            const QStringList &trustedOrigins) override;
    void setScriptReturn(const QString &name, const QString &text) override;
    void load(const QUrl &url) override;
    void loadHtml(const QString &html, const QUrl &baseUrl) override;
    QUrl url() const override;
    bool canGoBack() const override;
    void goBack() override;
    void runJavaScript(const QString &script, std::function<void(const QVariant &)> done) override;
    QWidget *makeWidget(QWidget *parent) override;
    void setLayoutSize(const QSize &size) override;

private:
    void applyBridgeFor(const QUrl &url);

    WebPageEvents &m_events;
    QPointer<WebPage> m_page;
    QPointer<QWebChannel> m_channel;
    QPointer<ScriptBridge> m_bridge;
    // The page's signals reach this object through connections made in this context, which goes first.
    std::unique_ptr<QObject> m_context;
    bool m_bridgeInstalled = false;
    // Gives the page its size until a widget shows it: a view that is never drawn on screen.
    std::unique_ptr<QWebEngineView> m_sizer;
    bool m_shown = false;
};

}  // namespace platform
