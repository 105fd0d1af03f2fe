// The request layer's round trip over loopback: RPRequest's JSON POST to the test store and back into a
// ResponseEnvelope, side by side with its floor, a bare QNetworkAccessManager POST of the same body
// whose reply is parsed with QJsonDocument. Both receive the same bytes: a page of 20 products, and a
// list of 5,000.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "platform/foundation/Value.h"

#include "net/RPRequest.h"

#include "BenchMain.h"
#include "support/TestStore.h"

using platform::Value;

namespace {

QByteArray productList(int products)
{
    Value::Array items;
    for (int i = 0; i < products; ++i) {
        items.push_back(
            Value::Object{{QStringLiteral("productId"), 100000 + i},
                          {QStringLiteral("title"), QStringLiteral("素野 纯棉圆领短袖T恤 第%1款").arg(i)},
                          {QStringLiteral("marketPrice"), QStringLiteral("%1.00").arg(59 + i % 100)},
                          {QStringLiteral("basePrice"), QStringLiteral("118.00")},
                          {QStringLiteral("recommend"), QStringLiteral("经典版型不挑身材，洗后不变形")},
                          {QStringLiteral("praiseCount"), i % 500},
                          {QStringLiteral("imageUrl"),
                           QStringLiteral("http://127.0.0.1:8765/pictures/product-%1.jpg").arg(i)}});
    }
    return Value(Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), std::move(items)}})
        .toJson();
}

const Value &parameters()
{
    static const Value sent = Value::Object{{QStringLiteral("currentPage"), 1},
                                            {QStringLiteral("number"), 20},
                                            {QStringLiteral("userId"), QStringLiteral("0")}};
    return sent;
}

struct Store {
    explicit Store(int products)
    {
        reply = productList(products);
        store.route(QStringLiteral("/recom/product"), TestReply::raw(200, "application/json", reply));
        url = store.url(QStringLiteral("/recom/product"));
    }
    TestStore store;
    QByteArray reply;
    QString url;
};

void BM_RPRequestRoundTrip(benchmark::State &state)
{
    Store store(int(state.range(0)));
    for (auto _ : state) {
        QEventLoop loop;
        bool success = false;
        RPRequest::requestPostWithPath(store.url, parameters(), [&](const ResponseEnvelope &envelope) {
            success = envelope.isSuccess();
            loop.quit();
        });
        loop.exec();
        if (!success) state.SkipWithError("the request failed");
    }
    state.SetBytesProcessed(qint64(state.iterations()) * store.reply.size());
}

void BM_NetworkAccessManagerRoundTrip(benchmark::State &state)
{
    Store store(int(state.range(0)));
    QNetworkAccessManager manager;
    const QByteArray body = parameters().toJson();
    for (auto _ : state) {
        QNetworkRequest request{QUrl(store.url)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        QNetworkReply *reply = manager.post(request, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        if (document.object().value(QStringLiteral("status")).toInt(-1) != 0)
            state.SkipWithError("the request failed");
        reply->deleteLater();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * store.reply.size());
}

BENCHMARK(BM_RPRequestRoundTrip)->Arg(20)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NetworkAccessManagerRoundTrip)->Arg(20)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return benchsupport::runBenchmarks(argc, argv); }
