#pragma once

// What the list benchmarks share: the home feed as a client shows it against the test store, the
// views alive in a window and the resident memory.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPointF>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/Value.h"
#include "platform/services/DeviceIdentifier.h"
#include "platform/services/Settings.h"
#include "platform/media/ImageLoader.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"

#include "ui/base/RPBaseViewController.h"

#include "home/RPHomeProductCollectionViewCell.h"
#include "home/RPHomeViewController.h"

#include "BenchMain.h"
#include "support/ProcessMemory.h"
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

// The products' pictures: one 480×480 JPEG at this many addresses, one after another down the list.
constexpr int kPictures = 100;
// A whole list of 20,000 products in one reply would be more values than the reader takes.
constexpr int kProductsPerReply = 5000;

inline QString picturePath(int picture) { return QStringLiteral("/pictures/%1.jpg").arg(picture); }

inline QByteArray pictureJpeg()
{
    QImage image(480, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 480, 480);
    gradient.setColorAt(0, QColor(0xf8, 0xd8, 0xa0));
    gradient.setColorAt(1, QColor(0x60, 0x90, 0xc0));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// Products `from` to `to`; with `pictures`, each names one of the pictures `store` serves.
inline Value products(const TestStore *pictures, int from, int to)
{
    Value::Array items;
    items.reserve(size_t(std::max(0, to - from)));
    for (int i = from; i < to; ++i) {
        Value::Object item{{QStringLiteral("productId"), 100000 + i},
                           {QStringLiteral("title"), QStringLiteral("素野 纯棉圆领短袖T恤 第%1款").arg(i)},
                           {QStringLiteral("marketPrice"), QStringLiteral("%1.00").arg(59 + i % 100)},
                           {QStringLiteral("basePrice"), QStringLiteral("118.00")},
                           {QStringLiteral("recommend"), QStringLiteral("经典版型不挑身材，洗后不变形")},
                           {QStringLiteral("praiseCount"), i % 500}};
        if (pictures) item[QStringLiteral("imageUrl")] = pictures->url(picturePath(i % kPictures));
        items.push_back(std::move(item));
    }
    return items;
}

inline std::size_t viewsIn(const platform::View &view)
{
    std::size_t count = 1;
    for (const auto &subview : view.subviews()) count += viewsIn(*subview);
    return count;
}

// Resident memory now ("VmRSS:") and at its peak ("VmHWM:"), in MB; 0 when unknown.
inline double memoryMB(const char *field)
{
    return double(std::max<qint64>(0, residentBytes(field))) / (1 << 20);
}

// Whether the feed's products name pictures. Without them the cards show their placeholder, so the
// figures are the screens' own.
enum class Pictures { None, Served };

// A client with one home tab against a test store whose feed has `count` recommendations, in replies
// of at most kProductsPerReply (the first with the feed, the rest as the pages the grid asks for when
// it nears its end), all loaded. With pictures, those of the first hundred are in the disk cache.
struct FeedClient {
    explicit FeedClient(int count, Pictures pictures = Pictures::None) : count(count)
    {
        routeFeed(pictures);
        useStore(store, dir);
        platform::ImageLoader::shared().clearMemory();
        platform::ImageLoader::shared().setDataFolder(platform::Settings::current().dataFolder);
        RPHomeViewController::registerScene();

        QElapsedTimer loading;
        loading.start();
        window.setRootViewController(
            platform::Storyboard::instantiate(QStringLiteral("Home"), QStringLiteral("Home")));
        const auto navigation =
            std::dynamic_pointer_cast<platform::NavigationController>(window.rootViewController());
        feed = std::dynamic_pointer_cast<RPHomeViewController>(navigation->topViewController());
        loadAllPages();
        QImage firstFrame(int(kWidth), int(kHeight), QImage::Format_ARGB32_Premultiplied);
        window.render(firstFrame);
        loadMs = double(loading.nsecsElapsed()) / 1e6;
        loadedRssMB = memoryMB("VmRSS:");
        if (pictures == Pictures::Served) fetchPictures();
        scrollTo(0);
    }
    ~FeedClient()
    {
        pumpUntil([this] { return feed.use_count() <= 2; });
        window.setRootViewController(nullptr);
        platform::Storyboard::clear();
    }

    void routeFeed(Pictures pictures)
    {
        const TestStore *pictureStore = pictures == Pictures::Served ? &store : nullptr;
        store.route(QStringLiteral("/home/v4"),
                    Value::Object{{QStringLiteral("status"), 0},
                                  {QStringLiteral("currentTime"), 1'700'000'000'000},
                                  {QStringLiteral("productList"),
                                   products(pictureStore, 0, std::min(count, kProductsPerReply))}});
        store.route(QStringLiteral("/recom/product"), [this, pictureStore](const RecordedRequest &request) {
            const qint64 from =
                (request.json.value_or(Value())[QStringLiteral("currentPage")].intValue() - 1) *
                kProductsPerReply;
            const int to = int(std::min<qint64>(count, from + kProductsPerReply));
            return TestReply::json(
                Value::Object{{QStringLiteral("status"), 0},
                              {QStringLiteral("result"), products(pictureStore, int(from), to)}});
        });
        store.route(QStringLiteral("/fresh/product"), Value::Object{{QStringLiteral("status"), 0}});
        if (!pictureStore) return;
        const QByteArray picture = pictureJpeg();
        for (int i = 0; i < kPictures; ++i)
            store.route(picturePath(i), TestReply::raw(200, "image/jpeg", picture));
    }

    platform::CollectionView &grid() const { return *feed->colletionView(); }

    void scrollTo(double y)
    {
        grid().setContentOffset(QPointF(0, y));
        window.layoutIfNeeded();
    }

    // The grid asks for the next page when the card five before the end shows: each page is walked
    // to its end.
    void loadAllPages()
    {
        pumpUntil([this] { return !feed->products().empty(); }, 60000);
        const double card = RPHomeProductCollectionViewCell::cardHeight() + 10;
        while (feed->products().size() < size_t(count)) {
            const std::size_t loaded = feed->products().size();
            window.layoutIfNeeded();
            const double end = grid().maximumContentOffset().y();
            for (double y = std::max(0.0, end - 8 * card); y <= end; y += card / 2) scrollTo(y);
            if (!pumpUntil([this, loaded] { return feed->products().size() > loaded; }, 60000)) break;
        }
    }

    int picturesOnDisk() const
    {
        return int(QDir(platform::ImageLoader::shared().diskCacheFolder()).entryList(QDir::Files).size());
    }

    // Shows the first cards one after another, as far as the last of the distinct pictures, giving
    // each screenful time to bring its pictures to disk. It stops there even should a picture not
    // come, so that a lost one costs a wait, not the whole list.
    void fetchPictures()
    {
        const int distinct = std::min(count, kPictures);
        const double card = RPHomeProductCollectionViewCell::cardHeight() + 10;
        int lastShown = 0;
        for (double y = 0; lastShown + 1 < distinct && y <= grid().maximumContentOffset().y(); y += card) {
            scrollTo(y);
            for (const platform::IndexPath &path : grid().indexPathsForVisibleItems()) {
                if (path.section == RPHomeViewController::Products) lastShown = std::max(lastShown, path.row);
            }
            const int expected = std::min(distinct, lastShown + 1);
            pumpUntil([this, expected] { return picturesOnDisk() >= expected; }, 2000);
        }
        pumpUntil([this, distinct] { return picturesOnDisk() >= distinct; }, 2000);
    }

    int count;
    QTemporaryDir dir;
    // The store's work is not the client's: it serves on a thread of its own.
    TestStore store{TestStore::Serving::OnItsOwnThread};
    platform::Window window{QSizeF(kWidth, kHeight)};
    std::shared_ptr<RPHomeViewController> feed;
    double loadMs = 0;
    double loadedRssMB = 0;
};

// A screen pushed on a navigation stack in its own window, against its own test store. The client
// routes `store`, points the settings at it (useStore), calls showStack() and pushes `screen`.
template <class Screen>
struct PushedScreenClient {
    ~PushedScreenClient()
    {
        pumpUntil([this] { return screen.use_count() <= 2; });
        window.setRootViewController(nullptr);
    }

    void showStack()
    {
        root = std::make_shared<RPBaseViewController>();
        navigation = platform::NavigationController::make(root);
        window.setRootViewController(navigation);
    }

    void render() { window.render(frame); }

    QTemporaryDir dir;
    TestStore store{TestStore::Serving::OnItsOwnThread};  // as the feed's
    platform::Window window{QSizeF(kWidth, kHeight)};
    QImage frame{int(kWidth), int(kHeight), QImage::Format_ARGB32_Premultiplied};
    std::shared_ptr<RPBaseViewController> root;
    std::shared_ptr<platform::NavigationController> navigation;
    std::shared_ptr<Screen> screen;
    double loadMs = 0;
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

// A screen's frames raced against the home feed's in one run: each iteration scrolls and renders one
// frame of each, then gives the event loop a turn for what the frames posted (pictures arriving).
// Reports <name>_frame_us, feed_frame_us, <name>_to_feed, worst_<name>_frame_ms and
// <name>_views_alive (sampled every 64 frames, the count being a walk of the whole tree).
inline void raceAgainstFeed(benchmark::State &state, const std::string &name, FeedClient &feed,
                            Scroller &screenScroll, const std::function<void()> &renderScreen,
                            const platform::View &screenRoot)
{
    Scroller feedScroll(*feed.feed->colletionView(),
                        (RPHomeProductCollectionViewCell::cardHeight() + 10) / 2);
    QImage feedFrame(int(kWidth), int(kHeight), QImage::Format_ARGB32_Premultiplied);
    qint64 screenNs = 0;
    qint64 feedNs = 0;
    qint64 worstScreenNs = 0;
    std::size_t mostViews = 0;
    qint64 frames = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        screenScroll.next();
        renderScreen();
        const qint64 frame = timer.nsecsElapsed();
        timer.start();
        feedScroll.next();
        feed.window.render(feedFrame);
        feedNs += timer.nsecsElapsed();
        screenNs += frame;
        worstScreenNs = std::max(worstScreenNs, frame);
        if (frames++ % 64 == 0) mostViews = std::max(mostViews, viewsIn(screenRoot));
        QCoreApplication::processEvents();
    }
    const double count = double(state.iterations());
    state.counters[name + "_frame_us"] = double(screenNs) / count / 1e3;
    state.counters["feed_frame_us"] = double(feedNs) / count / 1e3;
    state.counters[name + "_to_feed"] = double(screenNs) / double(std::max<qint64>(feedNs, 1));
    state.counters["worst_" + name + "_frame_ms"] = double(worstScreenNs) / 1e6;
    state.counters[name + "_views_alive"] = double(mostViews);
}

}  // namespace benchsupport
