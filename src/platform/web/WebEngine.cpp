#include "platform/web/WebEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <algorithm>

#include "platform/web/FreshRequestInterceptor.h"

namespace platform {

WebEngine &WebEngine::shared()
{
    static WebEngine engine;
    return engine;
}

WebEngine::WebEngine() : m_freshRequests(std::make_unique<FreshRequestInterceptor>()) {}

WebEngine::~WebEngine() = default;

void WebEngine::prepareApplication() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

void WebEngine::setStorageFolder(const QString &folder)
{
    if (folder == m_storageFolder) return;
    closeProfile();
    m_storageFolder = folder;
}

QWebEngineProfile *WebEngine::profile()
{
    if (m_profile) return m_profile;
    if (m_storageFolder.isEmpty()) {
        m_profile = new QWebEngineProfile;  // off the record: nothing is written anywhere
    } else {
        QDir().mkpath(m_storageFolder);
        m_profile = new QWebEngineProfile(QCoreApplication::applicationName());
        m_profile->setPersistentStoragePath(m_storageFolder + QStringLiteral("/storage"));
        m_profile->setCachePath(m_storageFolder + QStringLiteral("/cache"));
    }
    m_profile->setUrlRequestInterceptor(m_freshRequests.get());
    // The engine tears itself down as the application object goes; the profile must go before that.
    static bool closesAtExit = false;
    if (!closesAtExit) {
        qAddPostRoutine([] { WebEngine::shared().closeProfile(); });
        closesAtExit = true;
    }
    return m_profile;
}

void WebEngine::track(QWebEnginePage *page)
{
    std::erase_if(m_pages, [](const QPointer<QWebEnginePage> &tracked) { return tracked.isNull(); });
    m_pages.emplace_back(page);
}

void WebEngine::deleteAllCookies()
{
    if (m_profile) m_profile->cookieStore()->deleteAllCookies();
}

void WebEngine::closeProfile()
{
    for (const QPointer<QWebEnginePage> &page : m_pages) delete page.data();
    m_pages.clear();
    delete m_profile;
    m_profile = nullptr;
}

}  // namespace platform
