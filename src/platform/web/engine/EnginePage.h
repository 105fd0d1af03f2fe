#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

#include "platform/web/backend/WebBackend.h"

class QWebChannel;
class QWebEngineView;

namespace platform {

class ScriptBridge;
class WebPage;

// One page of the engine: the page itself, the widget that shows it, its web channel to the client, and
// the scripts that give pages on trusted origins their functions, installed again at every navigation
// of the main frame.
class EnginePage : public WebPageBackend {
public:
    // A widget that shows `page` and waits for its place in `host` (a shown widget), out of sight, laid
    // out at the host's size until told another; without a host, in a window never shown on screen.
    static QWebEngineView *waitingWidget(WebPage *page, QWidget *host);

    // `page` with the widget that waits to show it (see waitingWidget), both made beforehand (see
    // EngineBackend); it takes over both.
    EnginePage(WebPage *page, QWebEngineView *widget, WebPageEvents &events);
    ~EnginePage() override;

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
    QWidget *takeWidget(QWidget *parent) override;
    void setLayoutSize(const QSize &size) override;

private:
    static void setAside(QWidget &widget, const QSize &size);
    void applyBridgeFor(const QUrl &url);

    WebPageEvents &m_events;
    QPointer<WebPage> m_page;
    QPointer<QWebChannel> m_channel;
    QPointer<ScriptBridge> m_bridge;
    // The page's signals reach this object through connections made in this context, which goes first.
    std::unique_ptr<QObject> m_context;
    bool m_bridgeInstalled = false;
    // The widget until its owner takes it: out of sight, at the size the page lays itself out in.
    QPointer<QWebEngineView> m_waiting;
};

}  // namespace platform
