#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>

#include "platform/foundation/Value.h"

namespace platform {

// Stand-in for the payment aggregator's client. It behaves like the real one with a payment app:
//
// - createPayment(charge, scheme, completion) takes the store's charge unchanged (a JSON object with
//   `id`, `channel` ("alipay", "wx", "upacp"), `amount` in fen and `order_no`), and gets a result:
//   from the shopper on a small payment sheet (channel, amount, 支付 / 取消), or, where the settings
//   name one (`standIns.paymentResult`: "success", "cancel", "fail"), that one without a sheet;
// - it tells the aggregator's server (the setting `hosts.paymentAggregator`, POST <server>/pay with the
//   charge's id, order number, channel, amount and the result, and `sign`: HMAC-SHA-256 under the
//   setting `keys.paymentAggregatorKey`, in hexadecimal digits, of
//   "amount=<fen>&channel=<c>&charge=<id>&order_no=<n>&result=<r>"), which records the payment and
//   answers with the result that stands ("fail" when the server cannot be reached or refuses);
// - it returns to the client the way a payment app does: it opens the return address
//   "<scheme>://<host>/?result=<result>&charge=<id>&nonce=<n>" (host "safepay" after Alipay, "pay"
//   after WeChat, resultHost otherwise) through UrlOpener, which hands it to the running client, and
//   records it (openedUrls);
// - the client gives that address to handleOpenURL(url, completion), and the completion gets the
//   result: "success", "cancel" or "fail".
//
// createPayment's own completion runs when no payment could be started (a charge without an id,
// channel or amount): "fail"; and, when the stand-in is told to answer through it (answerThrough), with
// the result the server recorded, in place of the return address, as a payment finished without
// leaving the client answers. Only an address this stand-in issued for a payment still open is taken,
// once; any other gets false and no completion, so no other program can fake a payment's result.
// Main thread only.
class PaymentAggregator {
public:
    using Completion = std::function<void(const QString &result)>;
    // What the payment sheet asks about.
    struct Request {
        QString channel;    // the channel's name for people ("支付宝" ...)
        qint64 amount = 0;  // fen
        QString orderNo;
    };
    using Sheet = std::function<void(const Request &request, std::function<void(bool pay)> decided)>;

    // The aggregator's own return host, beside the payment apps' "pay" and "safepay".
    static constexpr const char *resultHost = "payresult";

    static PaymentAggregator &shared();

    // The sheet that asks the shopper; without one, a payment that should ask fails.
    void setSheet(Sheet sheet) { m_sheet = std::move(sheet); }

    // Which way a payment's result comes back to the client.
    enum class Answer { ThroughReturnAddress, ThroughCompletion };
    void answerThrough(Answer way) { m_answer = way; }

    void createPayment(const Value &charge, const QString &scheme, Completion completion);
    bool handleOpenURL(const QUrl &url, const Completion &completion);

    // The channel's name as the sheet shows it.
    static QString channelName(const QString &channel);

    // The return addresses it opened, oldest first.
    const QList<QUrl> &openedUrls() const { return m_opened; }

private:
    void decided(const Value &charge, const QString &scheme, const QString &result, Completion completion);
    void returnToClient(const Value &charge, const QString &scheme, const QString &result);

    Sheet m_sheet;
    Answer m_answer = Answer::ThroughReturnAddress;
    // Charge id → the nonce of its return address, while the payment is open.
    std::map<QString, QString> m_open;
    QList<QUrl> m_opened;
};

}  // namespace platform
