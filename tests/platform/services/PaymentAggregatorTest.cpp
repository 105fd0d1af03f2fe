/*
 * Tests PaymentAggregator's payment flow against routes on a local TestStore. createPayment takes
 * a charge and the outcome set in settings, signs the charge fields and result with HMAC-SHA256
 * under the settings key, and posts them to /pay. It then opens a return address on the given
 * scheme carrying the result the server echoed. The UrlOpener handler captures opened addresses,
 * and handleOpenURL accepts only an address it issued, and only once. The aggregator is shared, so
 * TearDown resets its sheet, its answer mode and the settings.
 */
#include "platform/services/PaymentAggregator.h"

#include <gtest/gtest.h>

#include <QMessageAuthenticationCode>
#include <QUrlQuery>

#include "platform/foundation/Clock.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"

#include "support/Pump.h"
#include "support/TestStore.h"

using platform::PaymentAggregator;
using platform::Value;

namespace {

class PaymentAggregatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Settings settings = platform::Settings::defaults();
        settings.hosts.paymentAggregator = store.url(QStringLiteral("/payment-aggregator"));
        settings.keys.paymentAggregatorKey = QStringLiteral("the-shared-key");
        platform::Settings::setCurrent(settings);
        // The route answers status 0 and echoes the posted result as the recorded one, so the
        // result coming back is exactly the one sent.
        store.route(QStringLiteral("/payment-aggregator/pay"), [](const RecordedRequest &request) {
            Value answer;
            answer.insert(QStringLiteral("status"), 0);
            answer.insert(QStringLiteral("result"), (*request.json)[QStringLiteral("result")]);
            return TestReply::json(answer);
        });
        // A handler for the scheme captures return addresses in `returned` instead of opening them
        // outside the process.
        platform::UrlOpener::shared().setHandler(QStringLiteral("ruvaPort"),
                                                 [this](const QUrl &url) { returned.push_back(url); });
        charge.insert(QStringLiteral("id"), QStringLiteral("ch_1"));
        charge.insert(QStringLiteral("channel"), QStringLiteral("alipay"));
        charge.insert(QStringLiteral("amount"), 1990);
        charge.insert(QStringLiteral("order_no"), QStringLiteral("20260101000001"));
    }

    void TearDown() override
    {
        platform::UrlOpener::shared().setHandler(QStringLiteral("ruvaPort"), {});
        PaymentAggregator::shared().setSheet({});
        PaymentAggregator::shared().answerThrough(PaymentAggregator::Answer::ThroughReturnAddress);
        platform::Settings::setCurrent(platform::Settings::defaults());
    }

    // Sets the outcome reported for the next payment by replacing the process-wide settings.
    void choose(const QString &result)
    {
        platform::Settings settings = platform::Settings::current();
        settings.standIns.paymentResult = result;
        platform::Settings::setCurrent(settings);
    }

    // Pays `charge` and waits for the return address.
    QUrl pay()
    {
        // Waits for an address newer than `before`, since `returned` keeps growing across payments
        // within one test.
        const size_t before = returned.size();
        PaymentAggregator::shared().createPayment(charge, QStringLiteral("ruvaPort"),
                                                  [this](const QString &r) { startFailures << r; });
        EXPECT_TRUE(pumpUntil([&] { return returned.size() > before; }));
        return returned.empty() ? QUrl() : returned.back();
    }

    TestStore store;
    Value charge;
    std::vector<QUrl> returned;
    QStringList startFailures;
};

TEST_F(PaymentAggregatorTest, TheSignedResultGoesToTheServerAndBackThroughTheReturnAddressOnce)
{
    const struct {
        const char *name;
        QString channel;
        QString result;
        QString host;
    } rows[] = {
        {"Alipay returns to safepay", QStringLiteral("alipay"), QStringLiteral("success"),
         QStringLiteral("safepay")},
        {"WeChat returns to pay", QStringLiteral("wx"), QStringLiteral("cancel"), QStringLiteral("pay")},
        {"others to the aggregator's host", QStringLiteral("upacp"), QStringLiteral("fail"),
         QLatin1String(PaymentAggregator::resultHost)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        charge.insert(QStringLiteral("channel"), row.channel);
        choose(row.result);
        const QUrl back = pay();
        // The scheme compares in lower case although it was registered with capitals.
        EXPECT_EQ(back.scheme(), QStringLiteral("ruvaport"));
        EXPECT_EQ(back.host(), row.host);
        EXPECT_EQ(PaymentAggregator::shared().openedUrls().back(), back) << "it keeps what it opened";
        const RecordedRequest told = store.lastRequest(QStringLiteral("/payment-aggregator/pay"));
        ASSERT_TRUE(told.json.has_value());
        EXPECT_EQ((*told.json)[QStringLiteral("charge")].text(), QStringLiteral("ch_1"));
        EXPECT_EQ((*told.json)[QStringLiteral("amount")].intValue(), 1990);
        EXPECT_EQ((*told.json)[QStringLiteral("result")].text(), row.result);
        // The signed text is the charge fields plus the result as key=value pairs in alphabetical
        // key order joined by "&": amount, channel, charge, order_no, result. The charge's id is
        // signed under the key "charge".
        const QByteArray signedText = QStringLiteral(
                                          "amount=1990&channel=%1&charge=ch_1&order_no=20260101000001"
                                          "&result=%2")
                                          .arg(row.channel, row.result)
                                          .toUtf8();
        EXPECT_EQ((*told.json)[QStringLiteral("sign")].text().toLatin1(),
                  QMessageAuthenticationCode::hash(signedText, "the-shared-key", QCryptographicHash::Sha256)
                      .toHex())
            << "signed with the key of the settings";

        QStringList results;
        const auto collect = [&results](const QString &result) { results << result; };
        EXPECT_TRUE(PaymentAggregator::shared().handleOpenURL(back, collect));
        // A second delivery of the same address is refused, so collect receives the result exactly
        // once.
        EXPECT_FALSE(PaymentAggregator::shared().handleOpenURL(back, collect)) << "taken once";
        EXPECT_EQ(results, QStringList{row.result});
    }
    EXPECT_TRUE(startFailures.isEmpty());
}

TEST_F(PaymentAggregatorTest, AddressesItDidNotIssueAreIgnored)
{
    choose(QStringLiteral("fail"));
    // The forged address starts from a genuine one and swaps its result and nonce; neither it nor
    // a hand-written address with no nonce is accepted.
    QUrl forged = pay();
    QUrlQuery query(forged);
    query.removeQueryItem(QStringLiteral("result"));
    query.addQueryItem(QStringLiteral("result"), QStringLiteral("success"));
    query.removeQueryItem(QStringLiteral("nonce"));
    query.addQueryItem(QStringLiteral("nonce"), QStringLiteral("guessed"));
    forged.setQuery(query);
    bool called = false;
    EXPECT_FALSE(PaymentAggregator::shared().handleOpenURL(forged, [&](const QString &) { called = true; }));
    EXPECT_FALSE(PaymentAggregator::shared().handleOpenURL(
        QUrl(QStringLiteral("ruvaPort://safepay/?result=success")), [&](const QString &) { called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(PaymentAggregatorTest, TheSheetAsksAndAnUnreachableServerMeansFailure)
{
    PaymentAggregator::Request asked;
    // The sheet receives the request with a display name for the channel and the amount; after
    // decided(true) the return address reports success.
    PaymentAggregator::shared().setSheet([&](const PaymentAggregator::Request &request, auto decided) {
        asked = request;
        decided(true);
    });
    QUrl back = pay();
    EXPECT_EQ(asked.channel, QStringLiteral("支付宝"));
    EXPECT_EQ(asked.amount, 1990);
    EXPECT_EQ(QUrlQuery(back).queryItemValue(QStringLiteral("result")), QStringLiteral("success"));

    // A 500 HTML reply leaves nothing recorded, so the return address reports fail even though the
    // sheet agreed.
    store.route(QStringLiteral("/payment-aggregator/pay"), TestReply::raw(500, "text/html", "<h1>down</h1>"));
    back = pay();
    EXPECT_EQ(QUrlQuery(back).queryItemValue(QStringLiteral("result")), QStringLiteral("fail"))
        << "never a success the server did not record";
}

TEST_F(PaymentAggregatorTest, AChargeWithoutIdChannelOrAmountFailsAtOnce)
{
    // Without an amount the charge fails before any request: "fail" arrives through the
    // completion, yet still asynchronously, hence the pump.
    charge.remove(QStringLiteral("amount"));
    PaymentAggregator::shared().createPayment(charge, QStringLiteral("ruvaPort"),
                                              [this](const QString &r) { startFailures << r; });
    EXPECT_TRUE(pumpUntil([&] { return !startFailures.isEmpty(); }));
    EXPECT_EQ(startFailures, QStringList{QStringLiteral("fail")});
    EXPECT_TRUE(store.requests(QStringLiteral("/payment-aggregator/pay")).empty());
}

// Told to, it answers as a payment finished without leaving the client: the result the server recorded
// goes to createPayment's completion, and no return address is opened.
TEST_F(PaymentAggregatorTest, ToldToItAnswersThroughTheCompletionInstead)
{
    // ThroughCompletion stays set for both results; TearDown switches back to return addresses for
    // the other tests.
    PaymentAggregator::shared().answerThrough(PaymentAggregator::Answer::ThroughCompletion);
    for (const QString &result : {QStringLiteral("success"), QStringLiteral("cancel")}) {
        SCOPED_TRACE(result.toStdString());
        choose(result);
        startFailures.clear();
        // Counting opened addresses before paying shows this mode opens none, and `returned` stays
        // empty for the same reason.
        const qsizetype opened = PaymentAggregator::shared().openedUrls().size();
        PaymentAggregator::shared().createPayment(charge, QStringLiteral("ruvaPort"),
                                                  [this](const QString &r) { startFailures << r; });
        EXPECT_TRUE(pumpUntil([&] { return !startFailures.isEmpty(); }));
        EXPECT_EQ(startFailures, QStringList{result});
        EXPECT_EQ(
            (*store.lastRequest(QStringLiteral("/payment-aggregator/pay")).json)[QStringLiteral("result")],
            Value(result))
            << "the server is told as before";
        EXPECT_EQ(PaymentAggregator::shared().openedUrls().size(), opened);
        EXPECT_TRUE(returned.empty());
    }
}

}  // namespace
