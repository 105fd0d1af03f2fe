#include "platform/web/WebView.h"

#include <QDebug>
#include <QEvent>
#include <QJsonDocument>
#include <QPainter>
#include <QRegion>

#include <utility>

#include "platform/foundation/Dispatch.h"
#include "platform/ui/WidgetPlacer.h"
#include "platform/ui/Window.h"
#include "platform/web/WebEngine.h"

namespace platform {
namespace {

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

WebView::WebView(const QRectF &frame) : View(frame) {}

WebView::~WebView()
{
    m_placer.reset();
    dropWidget();
}

void WebView::dropWidget() const
{
    // Later: the view may go from inside one of the page's own signals.
    if (m_widget) m_widget->deleteLater();
    m_widget = nullptr;
}

void WebView::setDelegate(std::weak_ptr<WebViewDelegate> delegate) { m_delegate = std::move(delegate); }

void WebView::setScriptFunctions(std::vector<ScriptFunction> functions, const QStringList &trustedOrigins)
{
    m_functions = std::move(functions);
    m_trustedOrigins = trustedOrigins;
}

void WebView::setScriptReturn(const QString &name, const QString &text)
{
    m_returns[name] = text;
    if (hasPage()) m_page->setScriptReturn(name, text);
}

bool WebView::hasPage() const { return m_page && m_page->isOpen(); }

WebPageBackend &WebView::page()
{
    if (hasPage()) return *m_page;
    dropWidget();
    m_placer.reset();
    m_page = WebEngine::shared().makePage(*this, WebEngine::shownHost(window()));
    QStringList calling;
    QStringList answering;
    for (const ScriptFunction &function : m_functions) {
        if (function.call) calling << function.name;
        if (function.returnsText) answering << function.name;
    }
    m_page->setScriptFunctions(calling, answering, m_trustedOrigins);
    for (const auto &[name, text] : m_returns) m_page->setScriptReturn(name, text);
    return *m_page;
}

void WebView::loadRequest(const QUrl &url) { load({url, std::nullopt}); }

void WebView::loadHTMLString(const QString &html, const QUrl &baseUrl) { load({baseUrl, html}); }

void WebView::load(Load load)
{
    m_loading = true;
    const bool waiting = m_pending.has_value();
    m_pending = std::move(load);
    if (!waiting)
        WebEngine::shared().whenRunning(weak_from_this(), [this](WebBackend *engine) { loadWith(engine); });
}

void WebView::loadWith(WebBackend *engine)
{
    if (!m_pending) return;
    const Load load = *std::exchange(m_pending, std::nullopt);
    if (!engine) {
        loadingChanged(WebLoadState::Failed, QStringLiteral("no browser engine"));
        return;
    }
    WebPageBackend &into = page();
    giveLayoutSize();
    if (load.html)
        into.loadHtml(*load.html, load.url);
    else
        into.load(load.url);
}

QUrl WebView::url() const
{
    if (m_pending) return m_pending->url;
    return m_page ? m_page->url() : QUrl();
}

void WebView::setFrame(const QRectF &frame)
{
    View::setFrame(frame);
    giveLayoutSize();
}

// A page loaded before its view is first drawn lays out at the view's size, as it will show.
void WebView::giveLayoutSize()
{
    if (hasPage() && !m_widget) m_page->setLayoutSize(bounds().size().toSize());
}

bool WebView::isLoading() const { return m_loading; }

bool WebView::canGoBack() const { return m_page && m_page->canGoBack(); }

void WebView::goBack()
{
    if (m_page) m_page->goBack();
}

void WebView::evaluateJavaScript(const QString &script, std::function<void(const Value &)> done)
{
    if (!hasPage()) {
        if (done) dispatch::toMain([done = std::move(done)] { done(Value()); });
        return;
    }
    m_page->runJavaScript(script, [done = std::move(done)](const QVariant &result) {
        if (done) done(valueOf(result));
    });
}

void WebView::loadingChanged(WebLoadState state, const QString &error)
{
    // The delegate may let go of this view.
    const auto alive = shared_from_this();
    const auto delegate = m_delegate.lock();
    m_loading = state == WebLoadState::Started;
    if (!delegate) return;
    switch (state) {
        case WebLoadState::Started:
            delegate->webViewDidStartLoad(*this);
            break;
        case WebLoadState::Succeeded:
            delegate->webViewDidFinishLoad(*this);
            break;
        case WebLoadState::Failed:
            delegate->webViewDidFailLoad(*this, error);
            break;
        case WebLoadState::Stopped:
            break;
    }
}

void WebView::scriptCalled(const QString &name, const QString &arguments)
{
    const auto function = std::find_if(m_functions.begin(), m_functions.end(),
                                       [&name](const ScriptFunction &f) { return f.name == name; });
    if (function == m_functions.end() || !function->call) return;
    const std::optional<Value> parsed = Value::fromJson(arguments.toUtf8());
    // A copy: the call may close the page and this view with it.
    const auto call = function->call;
    call(parsed && parsed->isArray() ? *parsed : Value(Value::Array{}));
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
    if (host && painter.device() == host && hasPage()) {
        paintLive(painter, host);
        return;
    }
    const QImage picture = snapshot();
    if (!picture.isNull()) painter.drawImage(bounds(), picture);
}

void WebView::paintLive(QPainter &painter, QWidget *host) const
{
    if (!m_placer || m_placer->host() != host) {
        dropWidget();
        m_placer = std::make_unique<WidgetPlacer>(
            host, [this](const std::optional<QRect> &geometry) { placeWidget(geometry); });
    }
    const bool shown = m_widget && m_widget->isVisible();
    if (isCovered()) {
        if (!m_picture.isNull()) painter.drawImage(bounds(), m_picture);
        return;
    }
    // Until the widget shows (after this paint), the last picture stands in for it.
    if (!shown && !m_picture.isNull()) painter.drawImage(bounds(), m_picture);
    const QRect geometry = painter.worldTransform().mapRect(bounds()).toAlignedRect();
    // Only the part its clipping ancestors let show, as the view's own drawing would be clipped.
    const QRectF visible = visibleRect();
    m_mask = visible == bounds()
                 ? QRect()
                 : painter.worldTransform().mapRect(visible).toAlignedRect().translated(-geometry.topLeft());
    m_placer->showAt(geometry);
}

// After a paint of the window: the widget goes where the paint put the view, made on its first showing;
// a view the paint did not show (covered, hidden, off the tree) leaves a last picture of the page and
// puts the widget away.
void WebView::placeWidget(const std::optional<QRect> &geometry) const
{
    if (!geometry) {
        if (!m_widget || !m_widget->isVisible()) return;
        m_picture = m_widget->grab().toImage();
        m_widget->hide();
        setNeedsDisplay();
        return;
    }
    if (!hasPage() || !m_placer || !m_placer->host()) return;
    if (!m_widget) m_widget = m_page->takeWidget(m_placer->host());
    m_widget->setGeometry(*geometry);
    // A page that takes no touches (an article inside a list) leaves the mouse and the wheel to the
    // views around it, as its view does.
    m_widget->setAttribute(Qt::WA_TransparentForMouseEvents, !takesTouches());
    if (m_mask.isNull())
        m_widget->clearMask();
    else
        m_widget->setMask(m_mask);
    if (!m_widget->isVisible()) m_widget->show();
}

bool WebView::takesTouches() const
{
    for (const View *view = this; view; view = view->superview()) {
        if (!view->isUserInteractionEnabled()) return false;
    }
    return true;
}

QRectF WebView::visibleRect() const
{
    QRectF visible = bounds();
    for (const View *ancestor = superview(); ancestor; ancestor = ancestor->superview()) {
        if (ancestor->clipsToBounds()) visible &= ancestor->convertRect(ancestor->bounds(), this);
    }
    return visible;
}

bool WebView::isCovered() const
{
    // What lies over a part of the page that a scroll view clips away hides nothing of it.
    const QRectF visible = visibleRect();
    if (visible.isEmpty()) return true;
    const QRectF area = convertRect(visible, nullptr);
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

void WebView::didMoveToWindow()
{
    if (!window() && m_widget) m_widget->hide();
}

}  // namespace platform
