/*
 * Runs a payment without a real payment service. createPayment() checks the charge, then takes the
 * result from the settings, from the sheet that asks the shopper, or fails the payment. decided()
 * signs a notice of the charge and its result and posts it to the aggregator's server, and only a
 * result the reply confirms counts. That result goes straight to the completion or, when m_answer
 * is ThroughReturnAddress, out through a return URL with a fresh nonce. handleOpenURL() must later
 * match that nonce in m_open before it hands the result on.
 */
#include "platform/services/PaymentAggregator.h"

#include <QDebug>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QUrlQuery>

#include "platform/foundation/Dispatch.h"
#include "platform/http/HttpClient.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"

namespace platform {
namespace {

// The only results taken from the settings, the server's reply or a return URL.
const QStringList kResults = {QStringLiteral("success"), QStringLiteral("cancel"), QStringLiteral("fail")};

QString newNonce()
{
    // 128 bits from the system generator, in unpadded hex, so the nonce has at most 32 digits.
    quint64 words[2];
    QRandomGenerator::system()->fillRange(words);
    return QString::number(words[0], 16) + QString::number(words[1], 16);
}

// The signature the aggregator's server checks: HMAC-SHA-256 under the shared key, in hexadecimal
// digits, of the notice's fields in the order of their names.
QString noticeSignature(const Value &report)
{
    // The amount goes in as an integer, giving text such as
    // "amount=100&channel=wx&charge=…&order_no=…&result=success".
    const QString text =
        QStringLiteral("amount=%1&channel=%2&charge=%3&order_no=%4&result=%5")
            .arg(QString::number(report[QStringLiteral("amount")].intValue()),
                 report[QStringLiteral("channel")].text(), report[QStringLiteral("charge")].text(),
                 report[QStringLiteral("order_no")].text(), report[QStringLiteral("result")].text());
    // QByteArray::toHex() gives lower-case digits.
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(
            text.toUtf8(), Settings::current().keys.paymentAggregatorKey.toUtf8(), QCryptographicHash::Sha256)
            .toHex());
}

QString returnHost(const QString &channel)
{
    // Alipay and WeChat channels return on their own hosts; every other channel uses resultHost.
    if (channel == QLatin1String("alipay")) return QStringLiteral("safepay");
    if (channel == QLatin1String("wx")) return QStringLiteral("pay");
    return QLatin1String(PaymentAggregator::resultHost);
}

}  // namespace

PaymentAggregator &PaymentAggregator::shared()
{
    static PaymentAggregator aggregator;
    return aggregator;
}

QString PaymentAggregator::channelName(const QString &channel)
{
    // Display names for the sheet; an unknown channel is shown as its code.
    if (channel == QLatin1String("alipay")) return QStringLiteral("支付宝");
    if (channel == QLatin1String("wx")) return QStringLiteral("微信支付");
    if (channel == QLatin1String("upacp")) return QStringLiteral("银联支付");
    return channel;
}

void PaymentAggregator::createPayment(const Value &charge, const QString &scheme, Completion completion)
{
    const QString id = charge[QStringLiteral("id")].text();
    // The id must be a non-empty string, the channel a string, and the amount must read as more
    // than 0.
    const bool usable = charge[QStringLiteral("id")].isString() && !id.isEmpty() &&
                        charge[QStringLiteral("channel")].isString() &&
                        charge[QStringLiteral("amount")].intValue() > 0;
    if (!usable) {
        qWarning() << "Payment: the charge lacks an id, a channel or an amount; nothing is paid";
        // An unusable charge never reaches the server; its failure is reported through
        // dispatch::toMain.
        dispatch::toMain([completion = std::move(completion)] {
            if (completion) completion(QStringLiteral("fail"));
        });
        return;
    }
    const QString chosen = Settings::current().standIns.paymentResult;
    // A configured result skips the sheet; any other value asks the shopper.
    if (kResults.contains(chosen)) {
        decided(charge, scheme, chosen, std::move(completion));
        return;
    }
    // Without a sheet the payment fails, but the server is still sent the failed notice.
    if (!m_sheet) {
        qWarning() << "Payment: no sheet to ask the shopper on; the payment fails";
        decided(charge, scheme, QStringLiteral("fail"), std::move(completion));
        return;
    }
    const Request request{channelName(charge[QStringLiteral("channel")].text()),
                          charge[QStringLiteral("amount")].intValue(),
                          charge[QStringLiteral("order_no")].text()};
    // Paying maps to "success" and declining to "cancel".
    m_sheet(request, [this, charge, scheme, completion = std::move(completion)](bool pay) {
        decided(charge, scheme, pay ? QStringLiteral("success") : QStringLiteral("cancel"), completion);
    });
}

void PaymentAggregator::decided(const Value &charge, const QString &scheme, const QString &result,
                                Completion completion)
{
    Value report;
    // The charge's own values are copied, so the signature covers exactly what is sent.
    report.insert(QStringLiteral("charge"), charge[QStringLiteral("id")]);
    report.insert(QStringLiteral("order_no"), charge[QStringLiteral("order_no")]);
    report.insert(QStringLiteral("channel"), charge[QStringLiteral("channel")]);
    report.insert(QStringLiteral("amount"), charge[QStringLiteral("amount")]);
    report.insert(QStringLiteral("result"), result);
    // Signed over the five fields before "sign" itself is added.
    report.insert(QStringLiteral("sign"), noticeSignature(report));
    HttpRequest request;
    request.url = QUrl(Settings::current().hosts.paymentAggregator + QStringLiteral("/pay"));
    request.parameters = report;
    request.timeoutSeconds = 15;
    // m_answer is captured now, so changing it while the request is in flight does not change this
    // payment's route.
    HttpClient().send(request, [this, charge, scheme, completion = std::move(completion),
                                way = m_answer](const HttpResult &reply) {
        // Only what the server recorded stands: without its word the payment failed.
        const QString recorded = reply.json[QStringLiteral("result")].text();
        // The reply must succeed, carry status "0" as text and name a known result; anything less
        // turns into "fail".
        const bool confirmed = reply.ok() &&
                               reply.json[QStringLiteral("status")].text() == QLatin1String("0") &&
                               kResults.contains(recorded);
        if (!confirmed) qWarning() << "Payment: the aggregator's server did not record the payment";
        const QString result = confirmed ? recorded : QStringLiteral("fail");
        // On this route the completion is dropped; the result comes back through the completion
        // passed to handleOpenURL().
        if (way == Answer::ThroughReturnAddress) {
            returnToClient(charge, scheme, result);
        } else if (completion) {
            completion(result);
        }
    });
}

void PaymentAggregator::returnToClient(const Value &charge, const QString &scheme, const QString &result)
{
    const QString id = charge[QStringLiteral("id")].text();
    const QString nonce = newNonce();
    // One nonce per charge id: a later return for the same charge replaces it, so only the newest
    // URL matches.
    m_open[id] = nonce;
    QUrl url;
    url.setScheme(scheme);
    // A WeChat charge gives "<scheme>://pay/?result=…&charge=<id>&nonce=<nonce>".
    url.setHost(returnHost(charge[QStringLiteral("channel")].text()));
    url.setPath(QStringLiteral("/"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("result"), result);
    query.addQueryItem(QStringLiteral("charge"), id);
    query.addQueryItem(QStringLiteral("nonce"), nonce);
    url.setQuery(query);
    // Every return URL opened is kept in m_opened.
    m_opened.append(url);
    UrlOpener::shared().openUrl(url);
}

bool PaymentAggregator::handleOpenURL(const QUrl &url, const Completion &completion)
{
    const QUrlQuery query(url);
    const auto open = m_open.find(query.queryItemValue(QStringLiteral("charge")));
    const QString result = query.queryItemValue(QStringLiteral("result"));
    if (open == m_open.end() || open->second != query.queryItemValue(QStringLiteral("nonce")) ||
        !kResults.contains(result)) {
        qWarning() << "Payment: a return address this client did not start was ignored";
        return false;
    }
    // Erased before the completion runs, so each return URL is honoured once and a repeat of it
    // returns false.
    m_open.erase(open);
    if (completion) completion(result);
    return true;
}

}  // namespace platform
