#include "platform/web/WebEngine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>
#include <QOpenGLContext>

#include <unistd.h>

#include "platform/foundation/InstallLayout.h"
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

// The engine draws its pages in OpenGL contexts that share with one of the application's. The
// application object would make that context when it is made itself, before the first frame, which on
// a software renderer costs the launch some 270 ms; it is made here instead, as the application would
// make it, before the engine's module is loaded and before any window draws with OpenGL. The
// application is not told (Qt::AA_ShareOpenGLContexts): it reads that only as it is made, and told
// later it only warns that it is too late.
void shareDrawingContext()
{
    if (QOpenGLContext::globalShareContext()) return;
    auto *context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
    // Routines run last-added first: the engine, started after this, has gone when the context goes.
    qAddPostRoutine([] {
        QOpenGLContext *shared = QOpenGLContext::globalShareContext();
        qt_gl_set_global_share_context(nullptr);
        delete shared;
    });
}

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

WebBackend *WebEngine::backend()
{
    if (m_backend || m_loadFailed) return m_backend.get();
    if (sandboxRefusesRoot()) {
        qWarning()
            << "Web pages cannot be shown: the browser engine does not run as root with its sandbox on;"
               " set QTWEBENGINE_DISABLE_SANDBOX=1 to run it so";
        m_loadFailed = true;
        return nullptr;
    }
    shareDrawingContext();
    QLibrary module(modulePath());
    using Make = WebBackend *(*)();
    const auto make = reinterpret_cast<Make>(module.resolve("ruvaMakeWebBackend"));
    if (!make) {
        qWarning().noquote() << "Web pages cannot be shown: the browser engine's module does not load:"
                             << module.errorString();
        m_loadFailed = true;
        return nullptr;
    }
    m_backend.reset(make());
    m_backend->setStorageFolder(m_storageFolder);
    return m_backend.get();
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
