/*
 * Builds the script injected into each new document and screens the calls that come back from it.
 * The constructor reduces each trusted address to its origin through originOf. documentScript
 * writes those origins, the answers kept so far and one page function per name into
 * kDocumentScript. setReturn keeps a new answer and returns a snippet for the document already
 * open; documents created later get it from documentScript. The page's calls reach call over the
 * web channel, which checks the page shown at that moment again before passing the call on to the
 * owner's callback.
 */
#include "platform/web/engine/ScriptBridge.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {

// A text as a script's string literal.
QString literal(const QString &text)
{
    // Writes a one-element JSON array and cuts off the brackets, leaving the text quoted and
    // escaped as a JSON string, which a script reads as a string literal: a"b becomes ["a\"b"],
    // then "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Same bracket cutting for any JSON value: an object or array comes out as its own JSON text, a
// string comes out quoted.
QString json(const QJsonValue &value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The page side. %1: trusted origins; %2: the answers by name; %3: the function definitions;
// %4: the channel object's name.
const char *const kDocumentScript = R"JS((function () {
  'use strict';
  if (%1.indexOf(window.location.origin) < 0) return;
  if (typeof qt === 'undefined' || !qt.webChannelTransport || typeof QWebChannel === 'undefined') return;
  var answers = %2;
  var client = null;
  var waiting = [];
  function send(name, args) {
    var list = JSON.stringify(Array.prototype.slice.call(args).map(function (a) {
      return a === undefined ? null : a;
    }));
    if (client) client.call(name, list); else waiting.push([name, list]);
  }
  Object.defineProperty(window, '__clientAnswer', {
    value: function (name, text) { answers[name] = text; }
  });
%3
  // Once the document is read: opening the channel while the page is still being made can stall it.
  document.addEventListener('DOMContentLoaded', function () {
    new QWebChannel(qt.webChannelTransport, function (channel) {
      client = channel.objects.%4;
      waiting.forEach(function (c) { client.call(c[0], c[1]); });
      waiting = [];
    });
  });
})();
)JS";

}  // namespace

ScriptBridge::ScriptBridge(QStringList calling, QStringList answering, const QStringList &trustedOrigins,
                           std::function<QUrl()> currentUrl, Called called, QObject *parent)
    : QObject(parent),
      m_calling(std::move(calling)),
      m_answering(std::move(answering)),
      m_currentUrl(std::move(currentUrl)),
      m_called(std::move(called))
{
    // An address that is not http(s), or has no host, gives an empty origin and is dropped, so it
    // trusts nothing.
    for (const QString &address : trustedOrigins) {
        const QString origin = originOf(QUrl(address));
        if (!origin.isEmpty()) m_trusted << origin;
    }
}

QString ScriptBridge::originOf(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
    if (url.host().isEmpty()) return {};
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    const int port = url.port(defaultPort);
    // Scheme and host are lowercased so that differently cased addresses compare equal in trusts.
    QString origin = scheme + QStringLiteral("://") + url.host(QUrl::FullyEncoded).toLower();
    if (port != defaultPort) origin += QLatin1Char(':') + QString::number(port);
    return origin;
}

bool ScriptBridge::trusts(const QUrl &url) const
{
    // An empty origin is refused outright, so a non-http page never matches.
    const QString origin = originOf(url);
    return !origin.isEmpty() && m_trusted.contains(origin);
}

QString ScriptBridge::documentScript() const
{
    QJsonObject answers;
    for (const auto &[name, text] : m_returns) answers.insert(name, text);
    // A name that is both calling and answering gets a single function that does both.
    QStringList names = m_calling;
    for (const QString &name : m_answering)
        if (!names.contains(name)) names << name;
    QString definitions;
    for (const QString &name : names) {
        QString body;
        // For a name "x" in both lists the body is: send("x", arguments); return answers["x"]; so
        // the call goes out and the last kept answer comes back at once.
        if (m_calling.contains(name)) body += QStringLiteral("send(%1, arguments); ").arg(literal(name));
        if (m_answering.contains(name)) body += QStringLiteral("return answers[%1];").arg(literal(name));
        definitions += QStringLiteral("  window[%1] = function () { %2 };\n").arg(literal(name), body);
    }
    // The four arguments fill %1 to %4 in order: trusted origins, answers, definitions, channel
    // name.
    return QString::fromLatin1(kDocumentScript)
        .arg(json(QJsonArray::fromStringList(m_trusted)), json(answers), definitions,
             QLatin1String(channelName));
}

QString ScriptBridge::setReturn(const QString &name, const QString &text)
{
    m_returns[name] = text;
    // The existence check makes the snippet do nothing on a document where the page script
    // returned early, such as an untrusted origin.
    return QStringLiteral("window.__clientAnswer && window.__clientAnswer(%1, %2);")
        .arg(literal(name), literal(text));
}

void ScriptBridge::call(const QString &name, const QString &arguments)
{
    // Checks the page shown now, not the page that loaded the script, so a document that navigated
    // off the trusted origins is refused.
    if (!trusts(m_currentUrl())) {
        qWarning() << "Web page: refused a call of" << name << "from a page off the trusted hosts";
        return;
    }
    // Names outside the calling list are dropped without a warning, as are calls that arrive when
    // there is no callback.
    if (m_calling.contains(name) && m_called) m_called(name, arguments);
}

}  // namespace platform
