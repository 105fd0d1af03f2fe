#pragma once

// What the list benchmarks share: the home feed as a client shows it against the test store, the
// views alive in a window and the resident memory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Value.h"
#include "platform/services/DeviceIdentifier.h"
#include "platform/services/Settings.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"

#include "home/RPHomeViewController.h"

#include "support/Pump.h"
#include "support/TestStore.h"

namespace benchsupport {

using platform::Value;

constexpr double kWidth = 375;
constexpr double kHeight = 667;

// Points every service host of the current settings at `store`, with a data folder in `dir`.
inline void useStore(const TestStore &store, const QTemporaryDir &dir)
{
    platform::Settings settings = platform::Settings::defaults();
    settings.dataFolder = dir.filePath(QStringLiteral("data"));
    QString origin = store.url(QString());
    while (origin.endsWith(QLatin1Char('/'))) origin.chop(1);
    settings.hosts.mainApi = origin;
    settings.hosts.cartApi = origin;
    platform::Settings::setCurrent(settings);
    platform::DeviceIdentifier::open(dir.filePath(QStringLiteral("identifier")));
}

inline Value feedReply(int products)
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

inline std::size_t viewsIn(const platform::View &view)
{
    std::size_t count = 1;
    for (const auto &subview : view.subviews()) count += viewsIn(*subview);
    return count;
}

// Resident memory now and at its peak, in MB, from the kernel's account of this process.
inline double memoryMB(const char *field)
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
        useStore(store, dir);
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

// Frames of a scroll through `view` from the top to its end and round again, `step` points apart.
struct Scroller {
    Scroller(platform::ScrollView &view, double step) : view(view), step(step) {}
    void next()
    {
        y = y >= view.maximumContentOffset().y() ? 0 : std::min(view.maximumContentOffset().y(), y + step);
        view.setContentOffset(QPointF(0, y));
    }
    platform::ScrollView &view;
    double step;
    double y = 0;
};

// Runs the registered benchmarks headless, on the manual clock.
inline int runBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::Clock::shared().setManual(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport
