#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>

namespace platform {

// Stand-in for the system's opening of addresses that belong to other apps: the telephone ("tel:"),
// the app store's review page ("itms-apps:"). A desktop has no such apps, so the stand-in records
// what it was asked to open, writes a line to the log, and opens nothing. Addresses of a scheme that
// has a handler (the client's own, which reaches the running client) go to that handler instead.
// Every scheme counts as having its app but those the settings name (standIns.schemesWithoutApp).
class UrlOpener {
public:
    using Handler = std::function<void(const QUrl &url)>;

    static UrlOpener &shared();

    // Schemes compare without regard to case. An empty handler removes the scheme's.
    void setHandler(const QString &scheme, Handler handler);

    // Whether an app would take the address: a well-formed address with a scheme whose app the device
    // has.
    bool canOpenUrl(const QUrl &url) const;
    // Records the address; false when it is not one canOpenUrl accepts.
    bool openUrl(const QUrl &url);

    // What was opened, oldest first.
    const QList<QUrl> &openedUrls() const { return m_opened; }
    void clearOpenedUrls() { m_opened.clear(); }

private:
    QList<QUrl> m_opened;
    std::map<QString, Handler> m_handlers;
};

}  // namespace platform
