#include "platform/web/WebEngine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>
#include <QOpenGLContext>
#include <QThread>
#include <QWidget>

#include <unistd.h>

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/InstallLayout.h"
#include "platform/ui/Window.h"
#include "platform/web/WindowCurtain.h"
#include "platform/web/WindowSettleWait.h"
#include "platform/web/backend/WebBackend.h"

QT_BEGIN_NAMESPACE
// Qt's own, exported with its stable interface but left out of its public headers: sets the context
// that the application object makes when told to share OpenGL contexts (Qt::AA_ShareOpenGLContexts).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace platform {
namespace {

// The build tree has the installed shape, so the module is found the same way in both.
QString modulePath() { return InstallLayout::modulePath(QStringLiteral("libplatform_web_engine.so")); }

// The engine ends the whole process when it is started by root with its sandbox on; the sandbox is
// switched off only by whoever runs the client (scripts/run does it for root), never here.
bool sandboxRefusesRoot()
{
    return geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") &&
           !qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
}

QOpenGLContext *newDrawingContext()
{
    auto *context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    return context;
}

// The engine draws its pages in OpenGL contexts that share with one of the application's. The
// application object would make that context when it is made itself, before the first frame, which on
// a software renderer costs the launch some 270 ms; it is made when the engine starts instead, and
// given to Qt here as the application would give it, before the engine's module is loaded and before
// any window draws with OpenGL. The application is not told (Qt::AA_ShareOpenGLContexts): it reads that
// only as it is made, and told later it only warns that it is too late.
void shareDrawingContext(QOpenGLContext *context)
{
    qt_gl_set_global_share_context(context);
    // Routines run last-added first: the engine, started after this, has gone when the context goes.
    qAddPostRoutine([] {
        QOpenGLContext *shared = QOpenGLContext::globalShareContext();
        qt_gl_set_global_share_context(nullptr);
        delete shared;
    });
}

// Where pages show: the key window's host while it is shown, else nowhere yet.
QWidget *pageHost() { return WebEngine::shownHost(Window::keyWindow()); }

}  // namespace

WebEngine::WebEngine() = default;

WebEngine::~WebEngine() = default;

WebEngine &WebEngine::shared()
{
    static WebEngine engine;
    return engine;
}

void WebEngine::setStorageFolder(const QString &folder)
{
    m_storageFolder = folder;
    if (m_backend) m_backend->setStorageFolder(folder);
}

bool WebEngine::isStarted() const { return m_backend && m_backend->isStarted(); }

WebBackend *WebEngine::backend() const { return m_backend.get(); }

QWidget *WebEngine::shownHost(const Window *window)
{
    QWidget *host = window ? window->hostWidget() : nullptr;
    return host && host->isVisible() ? host : nullptr;
}

void WebEngine::whenRunning(std::weak_ptr<const void> owner, Ready ready)
{
    if (pageCanBeMade()) {
        ready(m_backend.get());
        return;
    }
    m_waiters.push_back({std::move(owner), std::move(ready)});
    if (m_loadFailed) {
        dispatch::toMain([] { shared().handOver(); });
    } else {
        goOn();
    }
}

void WebEngine::startWhenIdle()
{
    if (m_backend || m_loadFailed) return;
    m_startingIdle = true;
    goOn();
}

void WebEngine::goOn()
{
    if (m_make) {
        stepWhenStill();
    } else {
        prepare();
    }
}

std::unique_ptr<WebPageBackend> WebEngine::makePage(WebPageEvents &events, QWidget *host)
{
    return m_backend->makePage(events, host ? host : pageHost());
}

// The drawing context, then the module, each made on another thread where Qt allows it (on a software
// renderer the context alone takes some 200 ms) and handed to Qt on this one.
void WebEngine::prepare()
{
    if (m_preparing) return;
    m_preparing = true;
    if (sandboxRefusesRoot()) {
        qWarning()
            << "Web pages cannot be shown: the browser engine does not run as root with its sandbox on;"
               " set QTWEBENGINE_DISABLE_SANDBOX=1 to run it so";
        fail();
        return;
    }
    if (QOpenGLContext::globalShareContext()) {
        loadModule();
        return;
    }
    dispatch::toBackground([main = QThread::currentThread()] {
        // Asking loads the platform's OpenGL support, which is most of the time the context takes.
        QOpenGLContext *context = QOpenGLContext::supportsThreadedOpenGL() ? newDrawingContext() : nullptr;
        if (context) context->moveToThread(main);
        dispatch::toMain([context] {
            shareDrawingContext(context ? context : newDrawingContext());
            shared().loadModule();
        });
    });
}

void WebEngine::loadModule()
{
    dispatch::toBackground([path = modulePath()] {
        QLibrary module(path);
        const auto make = reinterpret_cast<Make>(module.resolve("ruvaMakeWebBackend"));
        const QString error = make ? QString() : module.errorString();
        dispatch::toMain([make, error] { shared().moduleLoaded(make, error); });
    });
}

void WebEngine::moduleLoaded(Make make, const QString &error)
{
    if (!make) {
        qWarning().noquote() << "Web pages cannot be shown: the browser engine's module does not load:"
                             << error;
        fail();
        return;
    }
    m_make = make;
    stepWhenStill();
}

// Each step in a turn of the event loop of its own, so that paints and input come in between.
void WebEngine::stepWhenStill()
{
    if (m_stepping) return;
    m_stepping = true;
    dispatch::toMain([] {
        WindowSettleWait::run(Window::keyWindow(), kLongestWait, [] {
            shared().m_stepping = false;
            shared().step();
        });
    });
}

void WebEngine::step()
{
    if (m_waiters.empty() && !m_startingIdle) return;
    if (!m_backend) {
        m_backend.reset(m_make());
        m_backend->setStorageFolder(m_storageFolder);
        m_backend->start();
        stepWhenStill();
        return;
    }
    if (pageCanBeMade()) {
        m_startingIdle = false;
        handOver();
        return;
    }
    // No other step runs until the window has drawn itself again.
    QWidget *host = pageHost();
    m_stepping = true;
    WindowCurtain::change(
        host, [host] { shared().m_backend->makeReadyPage(host); },
        [] {
            shared().m_stepping = false;
            shared().stepWhenStill();
        });
}

// Making a page costs the main thread little, once the engine runs, unless its widget is the window's
// first that draws with OpenGL.
bool WebEngine::pageCanBeMade() const
{
    QWidget *host = pageHost();
    return m_backend && (m_backend->hasReadyPage(host) || !WindowCurtain::isNeededFor(host));
}

void WebEngine::fail()
{
    m_loadFailed = true;
    dispatch::toMain([] { shared().handOver(); });
}

// Waiters may ask for the engine again, or close pages: the list is taken first.
void WebEngine::handOver()
{
    std::vector<Waiter> waiters = std::move(m_waiters);
    m_waiters.clear();
    for (const Waiter &waiter : waiters) {
        const auto owner = waiter.owner.lock();
        if (owner) waiter.ready(m_backend.get());
    }
}

void WebEngine::deleteAllCookies()
{
    if (m_backend) m_backend->deleteAllCookies();
}

void WebEngine::closeProfile()
{
    if (m_backend) m_backend->closeProfile();
}

}  // namespace platform
