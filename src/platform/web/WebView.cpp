#include "platform/web/WebView.h"

#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QWebChannel>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

#include "platform/foundation/Dispatch.h"
#include "platform/ui/Window.h"
#include "platform/web/ScriptBridge.h"
#include "platform/web/WebEngine.h"
#include "platform/web/WebPage.h"

namespace platform {
namespace {

const QString kChannelScriptName = QStringLiteral("client-channel");
const QString kFunctionsScriptName = QStringLiteral("client-functions");

// The page side of the web channel, which Qt ships as a resource.
const QString &channelLibrary()
{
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
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

void removeScript(QWebEngineScriptCollection &scripts, const QString &name)
{
    for (const QWebEngineScript &script : scripts.find(name)) scripts.remove(script);
}

Value valueOf(const QVariant &result)
{
    if (!result.isValid()) return {};
    const QByteArray json = QJsonDocument::fromVariant(QVariantList{result}).toJson(QJsonDocument::Compact);
    const std::optional<Value> list = Value::fromJson(json);
    return list ? list->at(0) : Value();
}

// The view draws onto the window's picture; whether a rectangle of `view` shows over `area`.
bool showsOver(const View &view, const QRectF &area)
{
    return !view.isHidden() && view.alpha() > 0.01 &&
           view.convertRect(view.bounds(), nullptr).intersects(area);
}

}  // namespace

// Notices each repaint of the window's host widget, so the web view can tell afterwards whether it was
// drawn in it: a view that was hidden or taken off the tree is not, and its widget must go too.
class WebView::HostWatcher : public QObject {
public:
    HostWatcher(const WebView &view, QWidget *host) : m_view(view), m_host(host)
    {
        host->installEventFilter(this);
    }
    ~HostWatcher() override
    {
        if (m_host) m_host->removeEventFilter(this);
    }
    QWidget *host() const { return m_host; }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            m_view.m_placed = false;
            QMetaObject::invokeMethod(
                this, [this] { m_view.hostPainted(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const WebView &m_view;
    QPointer<QWidget> m_host;
};

WebView::WebView(const QRectF &frame) : View(frame) {}

WebView::~WebView()
{
    m_hostWatcher.reset();
    m_context.reset();
    // Later: the view may go from inside one of the page's own signals.
    if (m_widget) m_widget->deleteLater();
    if (m_page) m_page->deleteLater();
}

void WebView::setDelegate(std::weak_ptr<WebViewDelegate> delegate) { m_delegate = std::move(delegate); }

void WebView::setScriptFunctions(std::vector<ScriptFunction> functions, const QStringList &trustedOrigins)
{
    m_functions = std::move(functions);
    m_trustedOrigins = trustedOrigins;
}

void WebView::setScriptReturn(const QString &name, const QString &text)
{
    WebPage &shown = page();
    const QString update = m_bridge->setReturn(name, text);
    if (m_bridgeInstalled) {
        removeScript(shown.scripts(), kFunctionsScriptName);
        shown.scripts().insert(documentScript(kFunctionsScriptName, m_bridge->documentScript()));
        shown.runJavaScript(update);
    }
}

WebPage &WebView::page()
{
    if (m_page) return *m_page;
    WebEngine &engine = WebEngine::shared();
    m_page = new WebPage(engine.profile());
    m_bridgeInstalled = false;
    engine.track(m_page);
    m_context = std::make_unique<QObject>();
    m_bridge = new ScriptBridge(
        m_functions, m_trustedOrigins, [page = m_page] { return page ? page->url() : QUrl(); }, m_page);
    m_channel = new QWebChannel(m_page);
    m_channel->registerObject(QLatin1String(ScriptBridge::channelName), m_bridge);
    const auto bridgeFor = [this](const QUrl &url) { applyBridgeFor(url); };
    QObject::connect(m_page, &WebPage::mainFrameNavigationRequested, m_context.get(), bridgeFor);
    QObject::connect(m_page, &QWebEnginePage::urlChanged, m_context.get(), bridgeFor);
    QObject::connect(
        m_page, &QWebEnginePage::loadingChanged, m_context.get(),
        [this](const QWebEngineLoadingInfo &info) { loadingChanged(info.status(), info.errorString()); });
    return *m_page;
}

// Changes what the next document gets only when the trust changes: the scripts are read again as each
// document is created, and touching them meanwhile can leave the new document without them.
void WebView::applyBridgeFor(const QUrl &url)
{
    const bool trusted = !m_functions.empty() && m_bridge->trusts(url);
    if (trusted == m_bridgeInstalled) return;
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

void WebView::loadRequest(const QUrl &url)
{
    WebPage &shown = page();
    applyBridgeFor(url);
    shown.load(url);
}

void WebView::loadHTMLString(const QString &html, const QUrl &baseUrl)
{
    WebPage &shown = page();
    applyBridgeFor(baseUrl);
    shown.setHtml(html, baseUrl);
}

QUrl WebView::url() const { return m_page ? m_page->url() : QUrl(); }

bool WebView::isLoading() const { return m_loading; }

bool WebView::canGoBack() const { return m_page && m_page->history()->canGoBack(); }

void WebView::goBack()
{
    if (canGoBack()) m_page->triggerAction(QWebEnginePage::Back);
}

void WebView::evaluateJavaScript(const QString &script, std::function<void(const Value &)> done)
{
    if (!m_page) {
        if (done) dispatch::toMain([done = std::move(done)] { done(Value()); });
        return;
    }
    m_page->runJavaScript(script, [done = std::move(done)](const QVariant &result) {
        if (done) done(valueOf(result));
    });
}

void WebView::loadingChanged(int status, const QString &error)
{
    // The delegate may let go of this view.
    const auto alive = shared_from_this();
    const auto delegate = m_delegate.lock();
    switch (status) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            m_loading = true;
            if (delegate) delegate->webViewDidStartLoad(*this);
            break;
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            m_loading = false;
            if (delegate) delegate->webViewDidFinishLoad(*this);
            break;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            m_loading = false;
            if (delegate) delegate->webViewDidFailLoad(*this, error);
            break;
        default:
            m_loading = false;
            break;
    }
}

QImage WebView::snapshot() const
{
    if (m_widget && m_widget->isVisible()) m_picture = m_widget->grab().toImage();
    return m_picture;
}

void WebView::draw(QPainter &painter) const
{
    Window *shownIn = window();
    QWidget *host = shownIn ? shownIn->hostWidget() : nullptr;
    if (host && painter.device() == host && m_page) {
        paintLive(painter, host);
        return;
    }
    const QImage picture = snapshot();
    if (!picture.isNull()) painter.drawImage(bounds(), picture);
}

void WebView::paintLive(QPainter &painter, QWidget *host) const
{
    if (!m_hostWatcher || m_hostWatcher->host() != host) {
        m_hostWatcher = std::make_unique<HostWatcher>(*this, host);
        if (m_widget) m_widget->deleteLater();
        m_widget = new QWebEngineView(host);
        m_widget->setPage(m_page);
        m_widget->hide();
    }
    m_placed = true;
    if (isCovered()) {
        if (m_widget->isVisible()) freezeLater();
        if (!m_picture.isNull()) painter.drawImage(bounds(), m_picture);
        return;
    }
    m_widget->setGeometry(painter.worldTransform().mapRect(bounds()).toAlignedRect());
    if (!m_widget->isVisible()) m_widget->show();
}

bool WebView::isCovered() const
{
    const QRectF area = convertRect(bounds(), nullptr);
    for (const auto &subview : subviews()) {
        if (showsOver(*subview, area)) return true;
    }
    const View *top = this;
    for (const View *parent = superview(); parent; top = parent, parent = parent->superview()) {
        const auto &siblings = parent->subviews();
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [top](const auto &v) { return v.get() == top; });
        for (++it; it < siblings.end(); ++it) {
            if (showsOver(**it, area)) return true;
        }
    }
    const auto &overlays = window()->overlays();
    auto it = std::find_if(overlays.begin(), overlays.end(), [top](const auto &v) { return v.get() == top; });
    // The root view is not an overlay: then every overlay is above.
    it = it == overlays.end() ? overlays.begin() : it + 1;
    return std::any_of(it, overlays.end(),
                       [&area](const auto &overlay) { return showsOver(*overlay, area); });
}

// Takes a last picture of the page and puts the widget away, in the next turn: not from inside the
// window's own repaint.
void WebView::freezeLater() const
{
    dispatch::toMain([weak = weak_from_this()] {
        const auto self = std::static_pointer_cast<const WebView>(weak.lock());
        if (!self || !self->m_widget || !self->m_widget->isVisible()) return;
        self->m_picture = self->m_widget->grab().toImage();
        self->m_widget->hide();
        self->setNeedsDisplay();
    });
}

void WebView::hostPainted() const
{
    if (!m_placed && m_widget && m_widget->isVisible()) {
        m_picture = m_widget->grab().toImage();
        m_widget->hide();
    }
}

void WebView::didMoveToWindow()
{
    if (!window() && m_widget) m_widget->hide();
}

}  // namespace platform
