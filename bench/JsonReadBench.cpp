// Reading replies into Value, side by side with QJsonDocument::fromJson on the same bytes (the floor):
// a 10 MB product list whose records carry a description (as many values as a reply may hold), and a
// list of plain feed records (short texts and numbers, the densest kind of reply). Both readers build
// and free their whole result in every iteration. The memory benchmark tells the heap bytes one product
// record takes once read, in each form.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QString>

#include <malloc.h>
#include <optional>

#include "platform/foundation/Value.h"

using platform::Value;

namespace {

// About 650 bytes of UTF-8: what a product page's description brings along.
QString description(int i)
{
    QString text = QStringLiteral("第%1款：").arg(i);
    while (text.size() < 210) text += QStringLiteral("精选长绒棉面料，亲肤透气，经过预缩处理洗后不易变形，");
    return text;
}

Value productRecord(int i, bool withDescription)
{
    Value::Object record{
        {QStringLiteral("productId"), 100000 + i},
        {QStringLiteral("title"), QStringLiteral("素野 纯棉圆领短袖T恤 第%1款").arg(i)},
        {QStringLiteral("marketPrice"), QStringLiteral("%1.00").arg(59 + i % 100)},
        {QStringLiteral("basePrice"), QStringLiteral("118.00")},
        {QStringLiteral("recommend"), QStringLiteral("经典版型不挑身材，洗后不变形")},
        {QStringLiteral("praiseCount"), i % 500},
        {QStringLiteral("imageUrl"), QStringLiteral("http://127.0.0.1:8765/pictures/product-%1.jpg").arg(i)},
    };
    if (withDescription) record.emplace(QStringLiteral("content"), description(i));
    return record;
}

QByteArray productList(int products, bool withDescriptions)
{
    Value::Array items;
    for (int i = 0; i < products; ++i) items.push_back(productRecord(i, withDescriptions));
    return Value(Value::Object{{QStringLiteral("status"), 0},
                               {QStringLiteral("productList"), std::move(items)}})
        .toJson();
}

enum Reply { DescribedProducts, FeedRecords };

// 9 values a described product and 8 a feed record: both lists stay under Value::maxJsonValues.
const QByteArray &reply(Reply kind)
{
    static const QByteArray described = productList(11000, true);
    static const QByteArray feed = productList(12000, false);
    return kind == DescribedProducts ? described : feed;
}

void setLabel(benchmark::State &state, const QByteArray &bytes)
{
    state.SetLabel(QStringLiteral("%1 %2 MB")
                       .arg(state.range(0) == DescribedProducts ? QStringLiteral("described products")
                                                                : QStringLiteral("feed records"))
                       .arg(double(bytes.size()) / 1e6, 0, 'f', 1)
                       .toStdString());
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}

void BM_ValueFromJson(benchmark::State &state)
{
    const QByteArray &bytes = reply(Reply(state.range(0)));
    for (auto _ : state) {
        std::optional<Value> value = Value::fromJson(bytes);
        if (!value) state.SkipWithError("the reply did not read");
        benchmark::DoNotOptimize(value);
    }
    setLabel(state, bytes);
}

void BM_QJsonDocumentFromJson(benchmark::State &state)
{
    const QByteArray &bytes = reply(Reply(state.range(0)));
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(bytes);
        if (document.isNull()) state.SkipWithError("the reply did not read");
        benchmark::DoNotOptimize(document);
    }
    setLabel(state, bytes);
}

BENCHMARK(BM_ValueFromJson)->Arg(DescribedProducts)->Arg(FeedRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QJsonDocumentFromJson)->Arg(DescribedProducts)->Arg(FeedRecords)->Unit(benchmark::kMillisecond);

std::size_t heapInUse() { return mallinfo2().uordblks; }

// Heap bytes per record of a list of feed records, with the list itself, as each reader leaves it.
template <typename Read>
double bytesPerRecord(const QByteArray &bytes, int records, Read read)
{
    const std::size_t before = heapInUse();
    const auto result = read(bytes);
    const std::size_t after = heapInUse();
    benchmark::DoNotOptimize(result);
    return double(after - before) / records;
}

void BM_ProductRecordMemory(benchmark::State &state)
{
    constexpr int records = 2000;
    const QByteArray bytes = productList(records, false);
    double valueBytes = 0;
    double documentBytes = 0;
    for (auto _ : state) {
        valueBytes =
            bytesPerRecord(bytes, records, [](const QByteArray &json) { return Value::fromJson(json); });
        documentBytes = bytesPerRecord(bytes, records,
                                       [](const QByteArray &json) { return QJsonDocument::fromJson(json); });
    }
    state.counters["value_bytes"] = valueBytes;
    state.counters["qjsondocument_bytes"] = documentBytes;
    state.counters["ratio"] = valueBytes / documentBytes;
}

BENCHMARK(BM_ProductRecordMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
