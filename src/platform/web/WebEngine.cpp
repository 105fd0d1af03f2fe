#include "platform/web/WebEngine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibrary>

#include "platform/web/backend/WebBackend.h"

namespace platform {
namespace {

// Beside the program when installed; where the build put it otherwise.
QString modulePath()
{
    const QString besideProgram = QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                  QFileInfo(QStringLiteral(RUVA_WEB_ENGINE_MODULE)).fileName();
    return QFileInfo::exists(besideProgram) ? besideProgram : QStringLiteral(RUVA_WEB_ENGINE_MODULE);
}

}  // namespace

WebEngine::WebEngine() = default;

WebEngine::~WebEngine() = default;

WebEngine &WebEngine::shared()
{
    static WebEngine engine;
    return engine;
}

void WebEngine::prepareApplication() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

void WebEngine::setStorageFolder(const QString &folder)
{
    m_storageFolder = folder;
    if (m_backend) m_backend->setStorageFolder(folder);
}

bool WebEngine::isStarted() const { return m_backend && m_backend->isStarted(); }

WebBackend *WebEngine::backend()
{
    if (m_backend || m_loadFailed) return m_backend.get();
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
