#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/ui/View.h"
#include "platform/web/ScriptFunction.h"
#include "platform/web/WebViewDelegate.h"
#include "platform/web/backend/WebBackend.h"

namespace platform {

class WidgetPlacer;

// A web page in the view tree, shown by the browser engine (see WebEngine), which starts with the
// first load of the first web view. A load asked for before the engine runs waits for it: the view
// loads (isLoading(), url()) from the request on, and its page is made when the engine is ready. Until
// the view is first drawn, the page's widget waits in the window out of sight, laid out at the view's
// size.
//
// On screen: while the view is drawn in a shown window and nothing is drawn over it, the engine's own
// widget lies over it, as the text editors do, and takes the mouse, the wheel and the keyboard; only
// the part that the view's clipping ancestors (a scroll view it lies in) let show counts. When
// something covers it (a subview such as a progress overlay, a later sibling, an alert), the widget
// steps aside and the view draws the last picture of the page, so what covers it shows. A screenshot
// of the window gets a picture of the page as it is. In a window that is not shown the page still
// loads and runs its scripts.
//
// Script functions (setScriptFunctions) reach pages on trusted origins only; the check is made again
// at every navigation, so a page that moves off those origins loses the functions.
class WebView : public View, private WebPageEvents {
public:
    explicit WebView(const QRectF &frame = QRectF());
    ~WebView() override;

    void setDelegate(std::weak_ptr<WebViewDelegate> delegate);

    // Set before the first load.
    void setScriptFunctions(std::vector<ScriptFunction> functions, const QStringList &trustedOrigins);
    // The answer of a function that returns text, for the page shown now and every later one.
    void setScriptReturn(const QString &name, const QString &text);

    void loadRequest(const QUrl &url);
    // `baseUrl` is the address the page counts as coming from (its origin, relative links).
    void loadHTMLString(const QString &html, const QUrl &baseUrl);
    QUrl url() const;
    // From a load's request until it finishes, fails or is stopped.
    bool isLoading() const;
    bool canGoBack() const;
    void goBack();

    // Runs `script` in the page; `done` gets its result as a value (missing when there is none, or
    // no page), in a later turn of the event loop.
    void evaluateJavaScript(const QString &script, std::function<void(const Value &result)> done = {});

    // The page as it looks now, at the view's size; null before anything was shown.
    QImage snapshot() const;

    void setFrame(const QRectF &frame) override;
    void draw(QPainter &painter) const override;

protected:
    void didMoveToWindow() override;

private:
    // What a load asked for: an address, or a text with the address it counts as coming from.
    struct Load {
        QUrl url;
        std::optional<QString> html;
    };

    void load(Load load);
    void loadWith(WebBackend *engine);
    // The page, made on first use with the running engine.
    WebPageBackend &page();
    bool hasPage() const;
    void giveLayoutSize();
    void loadingChanged(WebLoadState state, const QString &error) override;
    void scriptCalled(const QString &name, const QString &arguments) override;
    void paintLive(QPainter &painter, QWidget *host) const;
    void placeWidget(const std::optional<QRect> &geometry) const;
    void dropWidget() const;
    bool isCovered() const;
    // Whether touches reach this view: it and every view around it take them.
    bool takesTouches() const;
    // The part of the bounds that no clipping ancestor cuts away (a page longer than the list it lies in).
    QRectF visibleRect() const;

    std::weak_ptr<WebViewDelegate> m_delegate;
    std::vector<ScriptFunction> m_functions;
    QStringList m_trustedOrigins;
    std::map<QString, QString> m_returns;
    std::unique_ptr<WebPageBackend> m_page;
    // The load waiting for the engine to run.
    std::optional<Load> m_pending;
    bool m_loading = false;
    mutable QPointer<QWidget> m_widget;
    mutable std::unique_ptr<WidgetPlacer> m_placer;
    mutable QRect m_mask;
    mutable QImage m_picture;
};

}  // namespace platform
