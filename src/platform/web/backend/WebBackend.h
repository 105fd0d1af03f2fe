#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <memory>

class QWidget;

namespace platform {

// The browser engine behind the web views, in a module of its own (see WebEngine), so that the client
// loads the engine's libraries only when its first web page opens. These interfaces are all that
// crosses between the client and the module: Qt types and the standard library only.

enum class WebLoadState { Started, Succeeded, Failed, Stopped };

// What a page tells its owner.
class WebPageEvents {
public:
    virtual ~WebPageEvents() = default;

    virtual void loadingChanged(WebLoadState state, const QString &error) = 0;
    // A page on a trusted origin called one of its functions; `arguments` is the JSON text of the call's
    // argument list.
    virtual void scriptCalled(const QString &name, const QString &arguments) = 0;
};

// One page of the client's profile.
class WebPageBackend {
public:
    virtual ~WebPageBackend() = default;

    // False once the profile closed under the page: it then shows nothing and does nothing.
    virtual bool isOpen() const = 0;

    // The functions pages on `trustedOrigins` get (see ScriptFunction): `calling` send their calls to
    // WebPageEvents::scriptCalled, `answering` answer at once with the text setScriptReturn gave them.
    virtual void setScriptFunctions(const QStringList &calling, const QStringList &answering,
                                    const QStringList &trustedOrigins) = 0;
    virtual void setScriptReturn(const QString &name, const QString &text) = 0;

    virtual void load(const QUrl &url) = 0;
    virtual void loadHtml(const QString &html, const QUrl &baseUrl) = 0;
    virtual QUrl url() const = 0;
    virtual bool canGoBack() const = 0;
    virtual void goBack() = 0;
    virtual void runJavaScript(const QString &script, std::function<void(const QVariant &)> done) = 0;

    // The widget that shows the page, a child of `parent`, hidden unless it waited there; its owner
    // deletes it. From then on the widget's size is the page's.
    virtual QWidget *takeWidget(QWidget *parent) = 0;
    // The size the page lays itself out in until its widget is taken (a page loaded before it is shown,
    // and measured meanwhile).
    virtual void setLayoutSize(const QSize &size) = 0;
};

// The engine itself: one profile of the client's own.
class WebBackend {
public:
    virtual ~WebBackend() = default;

    // Where the profile keeps its files (empty: nowhere); a profile open on another folder closes when
    // the next page is made.
    virtual void setStorageFolder(const QString &folder) = 0;
    // Opens the profile, which starts the engine itself: that holds the calling thread a second or more.
    virtual void start() = 0;
    virtual bool isStarted() const = 0;
    // A page whose widget waits in `host`, a shown widget of a window, for its place there (see
    // WebPageBackend::takeWidget), laid out at the host's size meanwhile; without a host, in a window of
    // its own that is never shown. It is the page made ready for `host` when there is one.
    virtual std::unique_ptr<WebPageBackend> makePage(WebPageEvents &events, QWidget *host) = 0;
    // Makes a page ready for the next makePage for `host`, in place of one made ready before.
    virtual void makeReadyPage(QWidget *host) = 0;
    virtual bool hasReadyPage(const QWidget *host) const = 0;
    virtual void deleteAllCookies() = 0;
    // Closes every page and then the profile.
    virtual void closeProfile() = 0;
};

}  // namespace platform

// The module's one entry: a new engine (the client keeps one).
extern "C" Q_DECL_EXPORT platform::WebBackend *ruvaMakeWebBackend();
