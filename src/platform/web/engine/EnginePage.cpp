/*
 * Wraps one engine page for the client. Load signals become WebPageEvents calls. Script functions
 * reach pages through a web channel holding one bridge object, made anew by each
 * setScriptFunctions. applyBridgeFor runs on each load, navigation request and address change, and
 * installs or removes the document scripts and the channel only when trust in the target address
 * flips. The widget made beforehand waits aside until takeWidget hands it out, or a new one is
 * made for another parent. Every call does nothing once the page has gone with its profile.
 */
#include "platform/web/engine/EnginePage.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include <utility>

#include "platform/web/engine/ScriptBridge.h"
#include "platform/web/engine/WebPage.h"

namespace platform {
namespace {

const QString kChannelScriptName = QStringLiteral("client-channel");
const QString kFunctionsScriptName = QStringLiteral("client-functions");

// The page side of the web channel, which Qt ships as a resource.
const QString &channelLibrary()
{
    // Read once per process; if the resource cannot be opened, the injected channel script is
    // empty.
    static const QString source = [] {
        QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return source;
}

QWebEngineScript documentScript(const QString &name, const QString &source)
{
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(source);
    // Injected as each document is created, into the page's own script world so its scripts see
    // the functions, in the main frame only.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

void removeScript(QWebEngineScriptCollection &scripts, const QString &name)
{
    // Every script under the name is removed, so a name inserted twice leaves none behind.
    for (const QWebEngineScript &script : scripts.find(name)) scripts.remove(script);
}

WebLoadState stateOf(QWebEngineLoadingInfo::LoadStatus status)
{
    switch (status) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            return WebLoadState::Started;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            return WebLoadState::Succeeded;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            return WebLoadState::Failed;
        default:
            return WebLoadState::Stopped;
    }
}

}  // namespace

QWebEngineView *EnginePage::waitingWidget(WebPage *page, QWidget *host)
{
    auto *widget = new QWebEngineView(host);
    // Without a host, a window of its own that is never shown on screen.
    if (!host) widget->setAttribute(Qt::WA_DontShowOnScreen);
    // Shown in its window, it would take the keyboard focus when the window is activated.
    widget->setEnabled(false);
    widget->setPage(page);
    setAside(*widget, host ? host->size() : widget->size());
    widget->show();
    return widget;
}

// Shown, so that the page lays itself out and draws, but where nothing of it shows: left of its host.
void EnginePage::setAside(QWidget &widget, const QSize &size)
{
    widget.resize(size);
    // One pixel more than the width keeps even the right edge off the host: a width of 800 puts it
    // at x = -801. A widget without a parent is a window of its own that is never shown, so it is
    // left where it is.
    if (widget.parentWidget()) widget.move(-size.width() - 1, 0);
}

EnginePage::EnginePage(WebPage *page, QWebEngineView *widget, WebPageEvents &events)
    : m_events(events), m_page(page), m_context(std::make_unique<QObject>()), m_waiting(widget)
{
    m_channel = new QWebChannel(m_page);
    const auto bridgeFor = [this](const QUrl &url) { applyBridgeFor(url); };
    // A requested main-frame navigation and a changed address both check trust again, so the
    // bridge follows the address whichever way the page moves.
    QObject::connect(m_page, &WebPage::mainFrameNavigationRequested, m_context.get(), bridgeFor);
    QObject::connect(m_page, &QWebEnginePage::urlChanged, m_context.get(), bridgeFor);
    QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_context.get(),
                     [this](const QWebEngineLoadingInfo &info) {
                         m_events.loadingChanged(stateOf(info.status()), info.errorString());
                     });
}

EnginePage::~EnginePage()
{
    // Cutting the connections first keeps the page's signals from reaching this object while it is
    // torn down.
    m_context.reset();
    delete m_waiting;
    // Later: the owner may let go of the page from inside one of the page's own signals.
    if (m_page) m_page->deleteLater();
}

void EnginePage::setScriptFunctions(const QStringList &calling, const QStringList &answering,
                                    const QStringList &trustedOrigins)
{
    if (!m_page) return;
    if (m_bridge) {
        // The old bridge leaves the channel before it is deleted; the new one registers under the
        // same name.
        m_channel->deregisterObject(m_bridge);
        delete m_bridge;
    }
    m_bridge = new ScriptBridge(
        calling, answering, trustedOrigins, [page = m_page] { return page ? page->url() : QUrl(); },
        [this](const QString &name, const QString &arguments) { m_events.scriptCalled(name, arguments); },
        m_page);
    m_channel->registerObject(QLatin1String(ScriptBridge::channelName), m_bridge);
}

void EnginePage::setScriptReturn(const QString &name, const QString &text)
{
    if (!m_page || !m_bridge) return;
    const QString update = m_bridge->setReturn(name, text);
    // While the scripts are not installed, the new text only waits in the bridge. Otherwise the
    // functions script is replaced so later documents get the new answer, and the update runs in
    // the document shown now.
    if (!m_bridgeInstalled) return;
    removeScript(m_page->scripts(), kFunctionsScriptName);
    m_page->scripts().insert(documentScript(kFunctionsScriptName, m_bridge->documentScript()));
    m_page->runJavaScript(update);
}

// Changes what the next document gets only when the trust changes: the scripts are read again as each
// document is created, and touching them meanwhile can leave the new document without them.
void EnginePage::applyBridgeFor(const QUrl &url)
{
    const bool trusted = m_bridge && m_bridge->hasFunctions() && m_bridge->trusts(url);
    if (!m_page || trusted == m_bridgeInstalled) return;
    m_bridgeInstalled = trusted;
    QWebEngineScriptCollection &scripts = m_page->scripts();
    if (!trusted) {
        removeScript(scripts, kChannelScriptName);
        removeScript(scripts, kFunctionsScriptName);
        m_page->setWebChannel(nullptr);
        return;
    }
    scripts.insert(documentScript(kChannelScriptName, channelLibrary()));
    scripts.insert(documentScript(kFunctionsScriptName, m_bridge->documentScript()));
    m_page->setWebChannel(m_channel);
}

void EnginePage::load(const QUrl &url)
{
    if (!m_page) return;
    // Trust is settled for the target before the load starts, so the first document at that
    // address gets the scripts or goes without them.
    applyBridgeFor(url);
    m_page->load(url);
}

void EnginePage::loadHtml(const QString &html, const QUrl &baseUrl)
{
    if (!m_page) return;
    applyBridgeFor(baseUrl);
    m_page->setHtml(html, baseUrl);
}

QUrl EnginePage::url() const { return m_page ? m_page->url() : QUrl(); }

bool EnginePage::canGoBack() const { return m_page && m_page->history()->canGoBack(); }

void EnginePage::goBack()
{
    if (canGoBack()) m_page->history()->back();
}

void EnginePage::runJavaScript(const QString &script, std::function<void(const QVariant &)> done)
{
    if (!m_page) return;
    // The wrapper lets callers pass an empty `done`.
    m_page->runJavaScript(script, [done = std::move(done)](const QVariant &result) {
        if (done) done(result);
    });
}

QWidget *EnginePage::takeWidget(QWidget *parent)
{
    QWebEngineView *widget = std::exchange(m_waiting, nullptr);
    // The waiting widget is reused only when it already lies in `parent`; otherwise it is dropped
    // and a fresh view of the same page is made there. Either way it is enabled now, having waited
    // disabled to keep the focus off it.
    if (!widget || widget->parentWidget() != parent) {
        delete widget;
        widget = new QWebEngineView(parent);
        if (m_page) widget->setPage(m_page);
    }
    widget->setEnabled(true);
    return widget;
}

void EnginePage::setLayoutSize(const QSize &size)
{
    // Once the widget is taken, its size is the page's, so this does nothing.
    if (m_waiting) setAside(*m_waiting, size);
}

}  // namespace platform
