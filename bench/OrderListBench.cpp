// The order list ("我的订单") with 500 orders, paged in 20 at a time over loopback by the test store,
// beside the home feed of 20 products in the same run:
// - a page arriving at the list's end: with 480 orders shown, the next page asked for, answered, read
//   into records, the table laid out and the window painted (between iterations the list is brought
//   back to 480 orders with the timing paused);
// - a pull-down on the list of 500: page 1 again, which replaces the rows, laid out and painted;
// - frames of the list scrolled through all 500 orders, raced against the feed's.
// Pictures are left out (no addresses), so the figures are the screen's own.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "platform/ui/TableView.h"

#include "orders/RPMyIndentTableViewController.h"

#include "FeedClient.h"

using namespace benchsupport;

namespace {

constexpr int kOrders = 500;
constexpr int kPage = int(OrderListViewController::kPageSize);

Value order(int n)
{
    return Value::Object{
        {"orderId", 900000 + n}, {"orderSn", QStringLiteral("SN20260302%1").arg(n, 6, 10, QLatin1Char('0'))},
        {"orderType", n % 7},    {"allPrice", QStringLiteral("%1.90").arg(59 + n % 300)},
        {"imageUrl", ""},        {"addressId", 1},
        {"payType", 1},          {"createTime", 1'772'413'200'000LL - n * 3'600'000LL}};
}

// The order list pushed on a navigation stack in its own window; the store pages out kOrders orders.
struct OrderListClient : PushedScreenClient<RPMyIndentTableViewController> {
    OrderListClient()
    {
        store.route(QStringLiteral("/order/list"), [](const RecordedRequest &request) {
            const qint64 page = (*request.json)[QStringLiteral("currentPage")].intValue();
            Value::Array orders;
            for (qint64 n = (page - 1) * kPage; n < std::min<qint64>(page * kPage, kOrders); ++n)
                orders.push_back(order(int(n)));
            return TestReply::json(Value::Object{{"status", 0}, {"result", orders}});
        });
        // The feed raced against this screen asks this store, the one the settings name last, for more
        // products once scrolled to its end: there are no more.
        store.route(QStringLiteral("/recom/product"),
                    Value::Object{{"status", 0}, {"result", Value::Array{}}});
        useStore(store, dir);
        showStack();
        screen = std::make_shared<RPMyIndentTableViewController>();
        navigation->pushViewController(screen, false);
        loadUpTo(kOrders);
        render();
    }

    // Pages on until `count` orders are shown (from page 1 again when more are shown).
    void loadUpTo(std::size_t count)
    {
        pumpUntil([this] { return !screen->dataArr.empty(); }, 60000);
        if (screen->dataArr.size() > count) {
            screen->loadFirstPage();
            pumpUntil([this] { return screen->dataArr.size() == std::size_t(kPage); }, 60000);
        }
        while (screen->dataArr.size() < count) nextPage();
    }

    void nextPage()
    {
        const std::size_t shown = screen->dataArr.size();
        screen->loadNextPage();
        pumpUntil([this, shown] { return screen->dataArr.size() > shown; }, 60000);
    }

    platform::TableView &table() const { return *screen->table(); }
};

void reportSize(benchmark::State &state, const OrderListClient &list)
{
    state.counters["orders"] = double(list.screen->dataArr.size());
}

void BM_OrderPageAtTheEnd(benchmark::State &state)
{
    OrderListClient list;
    for (auto _ : state) {
        state.PauseTiming();
        list.loadUpTo(kOrders - kPage);
        list.table().setContentOffset(QPointF(0, list.table().maximumContentOffset().y()));
        list.render();
        state.ResumeTiming();
        list.nextPage();
        list.render();
    }
    reportSize(state, list);
}

void BM_OrderListPullDown(benchmark::State &state)
{
    OrderListClient list;
    for (auto _ : state) {
        state.PauseTiming();
        list.loadUpTo(kOrders);
        list.render();
        state.ResumeTiming();
        list.screen->down();
        pumpUntil([&list] { return list.screen->dataArr.size() == std::size_t(kPage); }, 60000);
        list.render();
    }
}

void BM_OrderListVsFeed(benchmark::State &state)
{
    FeedClient feed(20);
    OrderListClient list;
    Scroller scroll(list.table(), kHeight / 2);
    raceAgainstFeed(
        state, "orders", feed, scroll, [&list] { list.render(); }, *list.window.rootView());
    reportSize(state, list);
    state.counters["peak_rss_MB"] = memoryMB("VmHWM:");
}

BENCHMARK(BM_OrderPageAtTheEnd)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderListPullDown)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderListVsFeed)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
