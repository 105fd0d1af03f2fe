#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <map>

namespace platform {

// The client's side of the functions a page may call. The page side is a script injected when each
// document is created: it defines the functions only when the document's origin is trusted, answers the
// synchronous ones from texts the client keeps up to date, and sends the calls over the web channel,
// where they reach call(). A call is refused here too unless the page shown at that moment is on a
// trusted origin, so a page that got hold of the channel some other way gets nothing from it.
class ScriptBridge : public QObject {
    Q_OBJECT

public:
    // The name of this object on the web channel.
    static constexpr const char *channelName = "client";
    using Called = std::function<void(const QString &name, const QString &arguments)>;

    // `trustedOrigins`: addresses whose scheme, host and port are trusted ("http://127.0.0.1:8765/"
    // trusts every page of that origin). `currentUrl` tells the address of the page shown now.
    ScriptBridge(QStringList calling, QStringList answering, const QStringList &trustedOrigins,
                 std::function<QUrl()> currentUrl, Called called, QObject *parent = nullptr);

    // "scheme://host[:port]", the port only when it is not the scheme's default, as a page's
    // location.origin has it; empty for anything but http(s).
    static QString originOf(const QUrl &url);
    bool trusts(const QUrl &url) const;
    bool hasFunctions() const { return !m_calling.isEmpty() || !m_answering.isEmpty(); }

    // The script for documents created from now on (the current answers included).
    QString documentScript() const;
    // Keeps `text` as the answer of `name` and returns the script that gives it to an open document.
    QString setReturn(const QString &name, const QString &text);

    // From the page: `arguments` is the JSON text of the call's argument list.
    Q_INVOKABLE void call(const QString &name, const QString &arguments);

private:
    QStringList m_calling;
    QStringList m_answering;
    QStringList m_trusted;
    std::function<QUrl()> m_currentUrl;
    Called m_called;
    std::map<QString, QString> m_returns;
};

}  // namespace platform
