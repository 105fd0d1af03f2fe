#include "platform/web/engine/EngineBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <utility>

#include "platform/web/engine/EnginePage.h"
#include "platform/web/engine/FreshRequestInterceptor.h"
#include "platform/web/engine/WebPage.h"

namespace platform {
namespace {

EngineBackend *s_closesAtExit = nullptr;

}  // namespace

EngineBackend::EngineBackend() : m_freshRequests(std::make_unique<FreshRequestInterceptor>()) {}

EngineBackend::~EngineBackend()
{
    closeProfile();
    if (s_closesAtExit == this) s_closesAtExit = nullptr;
}

void EngineBackend::setStorageFolder(const QString &folder) { m_storageFolder = folder; }

QWebEngineProfile &EngineBackend::profile()
{
    // A profile over another folder closes only once a page needs the profile, so naming another folder
    // and then its own again leaves it and its pages alone. Closed and at once reopened over the same
    // folder, it would find the engine still writing there.
    if (m_profile && m_profileFolder != m_storageFolder) closeProfile();
    if (m_profile) return *m_profile;
    m_profileFolder = m_storageFolder;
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
    if (!s_closesAtExit) {
        s_closesAtExit = this;
        qAddPostRoutine([] {
            if (s_closesAtExit) s_closesAtExit->closeProfile();
        });
    }
    return *m_profile;
}

EngineBackend::Parts EngineBackend::makeParts(QWidget *host)
{
    auto *page = new WebPage(&profile());
    std::erase_if(m_pages, [](const QPointer<QWebEnginePage> &tracked) { return tracked.isNull(); });
    m_pages.emplace_back(page);
    return {page, EnginePage::waitingWidget(page, host)};
}

std::unique_ptr<WebPageBackend> EngineBackend::makePage(WebPageEvents &events, QWidget *host)
{
    // First, so that a profile that closes takes the ready page with it.
    profile();
    const Parts parts = hasReadyPage(host) ? std::exchange(m_ready, {}) : makeParts(host);
    return std::make_unique<EnginePage>(parts.page, parts.widget, events);
}

void EngineBackend::makeReadyPage(QWidget *host)
{
    delete m_ready.widget;
    delete m_ready.page;
    m_ready = makeParts(host);
}

bool EngineBackend::hasReadyPage(const QWidget *host) const
{
    return m_ready.page && m_ready.widget && m_ready.widget->parentWidget() == host &&
           m_profileFolder == m_storageFolder;
}

void EngineBackend::deleteAllCookies()
{
    if (m_profile) m_profile->cookieStore()->deleteAllCookies();
}

void EngineBackend::closeProfile()
{
    delete m_ready.widget;
    // The engine wants pages gone before their profile.
    for (const QPointer<QWebEnginePage> &page : m_pages) delete page.data();
    m_pages.clear();
    delete m_profile;
    m_profile = nullptr;
}

}  // namespace platform

platform::WebBackend *ruvaMakeWebBackend() { return new platform::EngineBackend; }
