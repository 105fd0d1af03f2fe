/*
 * Records and routes requests to open addresses. openUrl first asks canOpenUrl, which refuses
 * malformed or schemeless addresses and any scheme the settings list as having no app. It then
 * appends the address to the opened list and hands it to the handler registered for its lowercased
 * scheme, or only logs it.
 */
#include "platform/services/UrlOpener.h"

#include <QDebug>

#include "platform/services/Settings.h"

namespace platform {

UrlOpener &UrlOpener::shared()
{
    static UrlOpener opener;
    return opener;
}

void UrlOpener::setHandler(const QString &scheme, Handler handler)
{
    // Schemes are lowercased both here and in openUrl's lookup, so handlers set for "TEL" and
    // "tel" are the same entry.
    if (handler) {
        m_handlers[scheme.toLower()] = std::move(handler);
    } else {
        m_handlers.erase(scheme.toLower());
    }
}

bool UrlOpener::canOpenUrl(const QUrl &url) const
{
    const QString scheme = url.scheme();
    return url.isValid() && !scheme.isEmpty() &&
           !Settings::current().standIns.schemesWithoutApp.contains(scheme, Qt::CaseInsensitive);
}

bool UrlOpener::openUrl(const QUrl &url)
{
    if (!canOpenUrl(url)) {
        return false;
    }
    // The address is recorded before its handler runs, so an address the handler opens in turn is
    // listed after this one.
    m_opened.append(url);
    const auto handler = m_handlers.find(url.scheme().toLower());
    if (handler != m_handlers.end()) {
        handler->second(url);
        return true;
    }
    qInfo().noquote() << "Would open" << url.scheme() + QStringLiteral(":")
                      << "(no app for it on this desktop)";
    return true;
}

}  // namespace platform
