/*
 * Starts the real client program RUVA_CLIENT as a second process while this test process acts as
 * the running instance, and checks what the second start hands over. That can be a push file given
 * with --push or a return address given with --open-url. startAgain keeps this process's event
 * loop turning while it waits, because the running side answers from it. Unusable push files make
 * the second start exit with code 2 and a message, and nothing is delivered. A second start on an
 * empty XDG home leaves no settings file or folder behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/services/InstanceChannel.h"
#include "platform/services/PaymentAggregator.h"
#include "platform/services/PushClient.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"

#include "ClientTestBase.h"

namespace {

using platform::Value;

// The client of this test is the running one; a second start of the real client program hands it
// what it was started with.
class SingleInstanceTest : public ClientTestBase {
protected:
    struct Run {
        // -1 stands until the finished process's code is copied in.
        int exitCode = -1;
        QString output;
    };

    Run startAgain(const QStringList &arguments)
    {
        QProcess second;
        second.setProgram(QStringLiteral(RUVA_CLIENT));
        // The harness's settings file is passed ahead of the test's own arguments.
        second.setArguments(QStringList{QStringLiteral("--settings"), writeSettingsFile()} + arguments);
        second.start();
        // The running client answers from this process's event loop.
        EXPECT_TRUE(pumpUntil([&second] { return second.state() == QProcess::NotRunning; }, 20000));
        // Standard output and error are joined, so message checks search both streams.
        return {second.exitCode(),
                QString::fromUtf8(second.readAllStandardOutput() + second.readAllStandardError())};
    }

    QString writeFile(const QString &name, const QByteArray &content)
    {
        // The file goes into the harness's data folder; WriteOnly truncates any earlier file of
        // that name, so rows can reuse "push.json".
        const QString path = dataFolder() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
};

TEST_F(SingleInstanceTest, APushGivenToASecondStartReachesTheRunningClient)
{
    const QString push =
        writeFile(QStringLiteral("push.json"),
                  QByteArrayLiteral(R"({"aps": {"alert": "新品到了"}, "productId": "1126"})"));
    const Run second = startAgain({QStringLiteral("--push"), push});
    EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();
    // The push reaches the running client as one received while in use: it shows an alert with the
    // "aps" text before opening product 1126.
    ASSERT_TRUE(pumpUntil([] { return !visibleAlerts().empty(); }));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("新品到了")})
        << "the client is in use: it asks first";
    EXPECT_TRUE(tapAlertButton(QStringLiteral("欣然前往")));
    advance(1);
    ASSERT_NE(opened<ProductDetailScene>(), nullptr);
    EXPECT_EQ(opened<ProductDetailScene>()->inputs->productId, QStringLiteral("1126"));
}

TEST_F(SingleInstanceTest, APaymentReturnAddressGivenToASecondStartIsRouted)
{
    store.route(QStringLiteral("/payment-aggregator/pay"), [](const RecordedRequest &request) {
        Value answer;
        answer.insert(QStringLiteral("status"), 0);
        answer.insert(QStringLiteral("result"), (*request.json)[QStringLiteral("result")]);
        return TestReply::json(answer);
    });
    changeSettings(
        [](platform::Settings &settings) { settings.standIns.paymentResult = QStringLiteral("success"); });
    // Keep the payment app's return address instead of opening it, and open it from another process.
    QUrl returned;
    // The handler replaces opening addresses of the payment scheme, so the return address is
    // captured here instead of being opened.
    platform::UrlOpener::shared().setHandler(QLatin1String(PaymentReturnSource::urlScheme),
                                             [&returned](const QUrl &url) { returned = url; });
    Value charge;
    charge.insert(QStringLiteral("id"), QStringLiteral("ch_9"));
    charge.insert(QStringLiteral("channel"), QStringLiteral("wx"));
    charge.insert(QStringLiteral("amount"), 990);
    platform::PaymentAggregator::shared().createPayment(charge, QLatin1String(PaymentReturnSource::urlScheme),
                                                        {});
    // The QUrl stays invalid until the handler has run.
    ASSERT_TRUE(pumpUntil([&returned] { return returned.isValid(); }));

    const Run second = startAgain({QStringLiteral("--open-url"), returned.toString()});
    EXPECT_EQ(second.exitCode, 0) << second.output.toStdString();
    ASSERT_TRUE(pumpUntil([this] { return !nothingOpened(); }));
    advance(1);
    EXPECT_NE(opened<PaySuccessScene>(), nullptr);
}

TEST_F(SingleInstanceTest, AnUnusablePushIsRefusedWithAMessage)
{
    QByteArray large = QByteArrayLiteral(R"({"productId": "1126", "padding": ")");
    // 65,536 'x' bytes of padding alone exceed 64 KB, so the size check refuses the file whatever
    // its JSON.
    large += QByteArray(64 * 1024, 'x') + "\"}";
    const struct {
        const char *name;
        QByteArray content;
        const char *message;
    } rows[] = {
        {"over 64 KB", large, "larger than 64 KB"},
        {"not JSON", QByteArrayLiteral("productId=1126"), "not a JSON object"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const Run second =
            startAgain({QStringLiteral("--push"), writeFile(QStringLiteral("push.json"), row.content)});
        EXPECT_EQ(second.exitCode, 2);
        EXPECT_TRUE(second.output.contains(QLatin1String(row.message))) << second.output.toStdString();
    }
    // Pumping 100 ms more gives anything wrongly delivered time to arrive before the checks.
    pumpUntil([] { return false; }, 100);
    EXPECT_TRUE(platform::PushClient::shared().receivedNotifications().empty());
    EXPECT_TRUE(visibleAlerts().empty());
}

// A second start given no settings file reads the default one, where the user's configuration folder
// keeps it. A start that only hands its message over leaves that folder as it found it: the running
// client has its settings already, and a file made here would hold defaults nobody chose.
TEST_F(SingleInstanceTest, ASecondStartThatHandsAPushOverWritesNoSettingsFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // The client that runs on the data folder the default settings name.
    platform::InstanceChannel running(home.filePath(QStringLiteral("share/ruva")));
    std::vector<Value> handed;
    ASSERT_TRUE(running.listen([&handed](const Value &message) { handed.push_back(message); }));

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Pointing both XDG folders into the temporary home makes the second start's defaults resolve
    // there.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("share")));
    second.setProcessEnvironment(environment);
    // No --settings argument is given, so the second start falls back to the default settings
    // location.
    second.start(QStringLiteral(RUVA_CLIENT),
                 {QStringLiteral("--push"),
                  writeFile(QStringLiteral("push.json"), QByteArrayLiteral(R"({"productId": "1126"})"))});
    ASSERT_TRUE(pumpUntil([&second] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0][QStringLiteral("push")][QStringLiteral("productId")].text(), QStringLiteral("1126"));
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("config/ruva/settings.json"))));
    // The home must hold no entry at all, hidden ones included, so neither the settings file nor
    // any folder on its path was created.
    EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "no folder made either";
}

}  // namespace
