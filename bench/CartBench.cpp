// The carts' costs beside the home feed, in one run:
// - one server cart interaction with 200 lines: a + on a line, the whole 200-line cart answered over
//   loopback by the test store, read into the model, the table laid out and the window painted, next
//   to one frame of the home feed of 20 products (scrolled half a card on, laid out and painted), with
//   the ratio of the two;
// - an on-device cart save of 20 and of 200 lines into the cart file, each one transaction, so one
//   sync to the disk per save whatever the number of lines.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/foundation/InstallLayout.h"
#include "platform/http/HttpClient.h"
#include "platform/media/Image.h"

#include "ui/shared/CartFile.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"

#include "cart/RPNetworkShopCarViewController.h"

#include "FeedClient.h"

using namespace benchsupport;

namespace {

constexpr int kCartLines = 200;

Value cartLine(int i)
{
    return Value::Object{{"productId", 100000 + i},
                         {"imageUrl", ""},
                         {"title", QStringLiteral("素野 纯棉圆领短袖T恤 第%1款").arg(i)},
                         {"marketPrice", QStringLiteral("%1.90").arg(59 + i % 100)},
                         {"postPrice", "10"},
                         {"skuDesc", QStringLiteral("颜色:经典黑  尺码:M")},
                         {"skuProps", "11:1101;12:1202"},
                         {"count", 1 + i % 3},
                         {"isEnabled", i % 4 ? 1 : 0},
                         {"status", i % 17 == 16 ? 1 : 0},
                         {"plusType", i % 5 == 0 ? 1 : 0},
                         {"vendorId", 3}};
}

Value wholeCart()
{
    Value::Array items;
    for (int i = 0; i < kCartLines; ++i) items.push_back(cartLine(i));
    return Value::Object{{"status", 0},
                         {"result", std::move(items)},
                         {"orderAllprice", 9999.9},
                         {"orderPostprice", 10},
                         {"orderPlusPrice", 20},
                         {"plusTitle", QStringLiteral("满减")},
                         {"plusDesc", QStringLiteral("满100减20")},
                         {"productCounts", kCartLines}};
}

bool repliesArrived()
{
    return pumpUntil([] { return platform::HttpClient::requestsInFlight() == 0; }, 60000);
}

// The server cart of 200 lines opened over the feed's first screen, against the feed's test store.
struct CartClient {
    explicit CartClient(FeedClient &feed)
    {
        for (const char *path : {"/cart/order/list", "/cart/order/update"})
            feed.store.route(QString::fromLatin1(path), wholeCart());
        RPNetworkShopCarViewController::registerScene();
        platform::Image::setFolder(
            platform::InstallLayout::folder("RUVA_IMAGES_DIR", QStringLiteral("images")));
        repliesArrived();
        cart = std::dynamic_pointer_cast<RPNetworkShopCarViewController>(
            SceneOpener::push(*feed.feed, NetworkShopCarScene{0}, false));
        repliesArrived();
        platform::Clock::shared().advance(1);
    }

    std::shared_ptr<RPNetworkShopCarViewController> cart;
};

// One iteration is one of each: a + in the cart answered and painted, and a frame of the feed below it
// (its grid scrolled on, laid out and painted).
void BM_CartInteractionVsFeedFrame(benchmark::State &state)
{
    FeedClient feed(20);
    platform::CollectionView &grid = *feed.feed->colletionView();
    const double end = grid.maximumContentOffset().y();
    CartClient client(feed);
    RPNetworkShopCarViewController &cart = *client.cart;
    if (cart.model().shopCarArr.size() != std::size_t(kCartLines))
        state.SkipWithError("the cart did not load");
    QImage frame(int(kWidth), int(kHeight), QImage::Format_ARGB32_Premultiplied);
    QImage feedFrame(int(kWidth), int(kHeight), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    MainThreadCpu cartCpu;
    qint64 cartNs = 0;
    qint64 feedNs = 0;
    double y = 0;
    for (auto _ : state) {
        timer.start();
        cartCpu.start();
        cart.sendLineRequest(CartCalls::Request::Increase, {cart.model().generalArr.front()});
        repliesArrived();
        feed.window.render(frame);
        cartCpu.stop();
        cartNs += timer.nsecsElapsed();
        timer.start();
        y = y + 120 > end ? 0 : y + 120;
        grid.setContentOffset(QPointF(0, y));
        grid.layoutIfNeeded();
        QPainter painter(&feedFrame);
        grid.render(painter);
        feedNs += timer.nsecsElapsed();
    }
    const double iterations = double(state.iterations());
    state.counters["cart_interaction_ms"] = double(cartNs) / iterations / 1e6;
    cartCpu.report(state, "cart_main_thread_cpu_ms");
    state.counters["feed_frame_ms"] = double(feedNs) / iterations / 1e6;
    state.counters["ratio"] = feedNs > 0 ? double(cartNs) / double(feedNs) : 0;
}

CartFile::Lines onDeviceLines(int count)
{
    CartFile::Lines lines;
    for (int i = 0; i < count; ++i) {
        auto line = std::make_shared<RPProductDetailEntity>();
        line->productId = QString::number(100000 + i);
        line->title = QStringLiteral("素野 纯棉圆领短袖T恤 第%1款").arg(i);
        line->skuProps = QStringLiteral("11:1101;12:1202");
        line->marketPrice = QStringLiteral("59.90");
        line->buyNum = QStringLiteral("2");
        line->buyMax = QStringLiteral("10");
        for (const char *value : {"经典黑", "M"}) {
            auto property = std::make_shared<RPProductDetailSkuEntity>();
            property->proName = QStringLiteral("规格");
            property->selectdValueName = QString::fromUtf8(value);
            line->pros.push_back(property);
        }
        lines.push_back(line);
    }
    return lines;
}

void BM_CartFileSave(benchmark::State &state)
{
    QTemporaryDir dir;
    CartFile::createTables(dir.path());
    const CartFile::Lines lines = onDeviceLines(int(state.range(0)));
    for (auto _ : state) {
        if (!CartFile::save(dir.path(), lines)) state.SkipWithError("the cart file was not written");
    }
}

BENCHMARK(BM_CartInteractionVsFeedFrame)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CartFileSave)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
