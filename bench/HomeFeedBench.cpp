// The home feed with 20, 2,000 and 20,000 recommended products in its whole-feed reply, served over
// loopback by the test store: the time to load it (request, reply, records, first layout and paint),
// then a scroll from the top to the end of the products, half a card per frame, each frame laid out
// and painted as the window shows it. Side by side: views alive in the window, resident memory once
// loaded, after the scroll and at its peak, and the time of a frame (mean, and the worst one). The
// views, the frame time and what the scroll adds to the memory may not grow with the list; the
// loaded memory grows only by the products' records. Pictures are left out (no addresses): the cards
// show their placeholder, so the figures are the feed's own.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

#include "home/RPHomeProductCollectionViewCell.h"
#include "home/RPHomeViewController.h"
#include "platform/foundation/Clock.h"
#include "platform/services/DeviceIdentifier.h"
#include "platform/services/Settings.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "support/Pump.h"
#include "support/TestStore.h"

using platform::Value;

namespace {

constexpr double kWidth = 375;
constexpr double kHeight = 667;

Value feedReply(int products)
{
    Value::Array items;
    items.reserve(size_t(products));
    for (int i = 0; i < products; ++i) {
        items.push_back(
            Value::Object{{QStringLiteral("productId"), 100000 + i},
                          {QStringLiteral("title"), QStringLiteral("素野 纯棉圆领短袖T恤 第%1款").arg(i)},
                          {QStringLiteral("marketPrice"), QStringLiteral("%1.00").arg(59 + i % 100)},
                          {QStringLiteral("basePrice"), QStringLiteral("118.00")},
                          {QStringLiteral("recommend"), QStringLiteral("经典版型不挑身材，洗后不变形")},
                          {QStringLiteral("praiseCount"), i % 500}});
    }
    return Value::Object{{QStringLiteral("status"), 0},
                         {QStringLiteral("currentTime"), 1'700'000'000'000},
                         {QStringLiteral("productList"), std::move(items)}};
}

std::size_t viewsIn(const platform::View &view)
{
    std::size_t count = 1;
    for (const auto &subview : view.subviews()) count += viewsIn(*subview);
    return count;
}

// Resident memory now and at its peak, in MB, from the kernel's account of this process.
double memoryMB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').front().toDouble() / 1024;
    }
    return 0;
}

// A client with one home tab against a test store whose feed has `products` recommendations and no
// further pages.
struct FeedClient {
    explicit FeedClient(int products)
    {
        store.route(QStringLiteral("/home/v4"), feedReply(products));
        store.route(QStringLiteral("/fresh/product"), Value::Object{{QStringLiteral("status"), 0}});
        store.route(QStringLiteral("/recom/product"),
                    Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), Value::Array{}}});
        platform::Settings settings = platform::Settings::defaults();
        settings.dataFolder = dir.filePath(QStringLiteral("data"));
        settings.hosts.mainApi = store.url(QString());
        while (settings.hosts.mainApi.endsWith(QLatin1Char('/'))) settings.hosts.mainApi.chop(1);
        platform::Settings::setCurrent(settings);
        platform::DeviceIdentifier::open(dir.filePath(QStringLiteral("identifier")));
        RPHomeViewController::registerScene();

        QElapsedTimer loading;
        loading.start();
        window.setRootViewController(
            platform::Storyboard::instantiate(QStringLiteral("Home"), QStringLiteral("Home")));
        const auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(window.rootViewController());
        feed = std::dynamic_pointer_cast<RPHomeViewController>(navigation->topViewController());
        pumpUntil([this, products] { return feed->products().size() == size_t(products); }, 60000);
        QImage firstFrame(int(kWidth), int(kHeight), QImage::Format_ARGB32_Premultiplied);
        window.render(firstFrame);
        loadMs = double(loading.nsecsElapsed()) / 1e6;
        loadedRssMB = memoryMB("VmRSS:");
    }
    ~FeedClient()
    {
        pumpUntil([this] { return feed.use_count() <= 2; });
        window.setRootViewController(nullptr);
        platform::Storyboard::clear();
    }

    QTemporaryDir dir;
    TestStore store;
    platform::Window window{QSizeF(kWidth, kHeight)};
    std::shared_ptr<RPHomeViewController> feed;
    double loadMs = 0;
    double loadedRssMB = 0;
};

// One iteration is one frame; the benchmark runs as many as it takes to reach the end of the list.
void BM_HomeFeedScroll(benchmark::State &state)
{
    const int products = int(state.range(0));
    FeedClient client(products);
    platform::CollectionView &grid = *client.feed->colletionView();
    // A card and the spacing below it.
    const double step = (RPHomeProductCollectionViewCell::cardHeight() + 10) / 2;
    const double end = grid.maximumContentOffset().y();
    QImage frame(int(kWidth), int(kHeight), QImage::Format_ARGB32_Premultiplied);
    double y = 0;
    std::size_t mostViews = 0;
    qint64 worstNs = 0;
    qint64 frameCount = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        y = std::min(end, y + step);
        grid.setContentOffset(QPointF(0, y));
        client.window.render(frame);
        worstNs = std::max(worstNs, timer.nsecsElapsed());
        if (++frameCount % 16 == 0) mostViews = std::max(mostViews, viewsIn(*client.window.rootView()));
        if (y >= end) y = 0;
    }
    state.counters["load_ms"] = client.loadMs;
    state.counters["views_alive"] = double(mostViews);
    state.counters["worst_frame_ms"] = double(worstNs) / 1e6;
    state.counters["rss_loaded_MB"] = client.loadedRssMB;
    state.counters["rss_scrolled_MB"] = memoryMB("VmRSS:");
    state.counters["peak_rss_MB"] = memoryMB("VmHWM:");
}

// Frames enough to scroll from the top through every product once.
int framesToTheEnd(int products) { return 2 * products + 20; }

BENCHMARK(BM_HomeFeedScroll)->Arg(20)->Iterations(framesToTheEnd(20))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFeedScroll)->Arg(2000)->Iterations(framesToTheEnd(2000))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFeedScroll)->Arg(20000)->Iterations(framesToTheEnd(20000))->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::Clock::shared().setManual(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
