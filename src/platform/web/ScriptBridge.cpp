/*
 * Connects a page's scripts to the client's functions in both directions. documentScript builds
 * the code injected into each page: for every ScriptFunction it defines window[name], which
 * forwards its arguments over the web channel object named channelName and answers from a table of
 * texts. setReturn keeps that table current, both for pages made later and for the page already
 * loaded. On the way back, call checks the page's current origin against the trusted origins from
 * the constructor before it runs a handler.
 */
#include "platform/web/ScriptBridge.h"

#include <QDebug>

#include <algorithm>

namespace platform {
namespace {

// The JSON text serves as a quoted, escaped literal when it is pasted into the script.
QString jsonText(const Value &value) { return QString::fromUtf8(value.toJson()); }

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

ScriptBridge::ScriptBridge(std::vector<ScriptFunction> functions, const QStringList &trustedOrigins,
                           std::function<QUrl()> currentUrl, QObject *parent)
    : QObject(parent), m_functions(std::move(functions)), m_currentUrl(std::move(currentUrl))
{
    // Each address is reduced to its origin; one without an http or https scheme, or without a
    // host, gives an empty origin and is dropped.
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
    // A URL that names no port gets the default, so an explicit default port and no port give the
    // same origin.
    const int port = url.port(defaultPort);
    QString origin = scheme + QStringLiteral("://") + url.host(QUrl::FullyEncoded).toLower();
    if (port != defaultPort) origin += QLatin1Char(':') + QString::number(port);
    return origin;
}

bool ScriptBridge::trusts(const QUrl &url) const
{
    const QString origin = originOf(url);
    return !origin.isEmpty() && m_trusted.contains(origin);
}

QString ScriptBridge::documentScript() const
{
    // The trusted origins and the answers known now are built into the script, so a page starts
    // with the latest texts.
    Value origins = Value::Array{};
    for (const QString &origin : m_trusted) origins.append(origin);
    Value answers = Value::Object{};
    for (const auto &[name, text] : m_returns) answers.insert(name, text);

    QString definitions;
    for (const ScriptFunction &function : m_functions) {
        const QString name = jsonText(function.name);
        QString body;
        // A function with neither a call nor returnsText gets an empty body and returns undefined.
        if (function.call) body += QStringLiteral("send(%1, arguments); ").arg(name);
        if (function.returnsText) body += QStringLiteral("return answers[%1];").arg(name);
        // Example: for a name f with both, this gives window["f"] = function () { send("f",
        // arguments); return answers["f"]; };
        definitions += QStringLiteral("  window[%1] = function () { %2 };\n").arg(name, body);
    }
    return QString::fromLatin1(kDocumentScript)
        .arg(jsonText(origins), jsonText(answers), definitions, QLatin1String(channelName));
}

// The returned script updates a page that is already loaded, and does nothing on a page where the
// document script did not run.
QString ScriptBridge::setReturn(const QString &name, const QString &text)
{
    m_returns[name] = text;
    return QStringLiteral("window.__clientAnswer && window.__clientAnswer(%1, %2);")
        .arg(jsonText(name), jsonText(text));
}

void ScriptBridge::call(const QString &name, const QString &arguments)
{
    // The current address is asked for anew on every call, so a page that has navigated off the
    // trusted origins is refused.
    if (!trusts(m_currentUrl())) {
        qWarning() << "Web page: refused a call of" << name << "from a page off the trusted hosts";
        return;
    }
    const auto function = std::find_if(m_functions.begin(), m_functions.end(),
                                       [&name](const ScriptFunction &f) { return f.name == name; });
    // Calls with unknown names, or to functions that only answer, are dropped without a warning.
    if (function == m_functions.end() || !function->call) return;
    const std::optional<Value> parsed = Value::fromJson(arguments.toUtf8());
    // A copy: the call may close the page and this bridge with it.
    const auto handler = function->call;
    // Arguments that fail to parse, or that are not an array, arrive as an empty array.
    handler(parsed && parsed->isArray() ? *parsed : Value(Value::Array{}));
}

}  // namespace platform
