// The search results of a keyword that finds 2,000 or 20,000 products, paged in from the test store 20
// at a time as the shopper scrolls (up to 1,000 pages over loopback), against the home feed of 20
// products in the same run: the time to page in every result, then frames of both scrolled side by
// side, each laid out and painted as the window shows it, with the ratio of the results' mean frame to
// the feed's. The results' frame, the views alive and the memory the scroll adds may not grow with the
// list. Pictures are left out (no addresses), so the figures are the screens' own.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

#include "platform/services/Settings.h"

#include "ui/shared/scenes/HotShopListScene.h"

#include "home/RPHomeProductCollectionViewCell.h"
#include "search/RPHotShopListViewController.h"
#include "search/RPHotSopListView.h"

#include "FeedClient.h"

using namespace benchsupport;

namespace {

Value result(int n)
{
    return Value::Object{{QStringLiteral("productId"), 200000 + n},
                         {QStringLiteral("title"), QStringLiteral("素野 纯棉圆领短袖T恤 第%1款").arg(n)},
                         {QStringLiteral("imageUrl"), QString()},
                         {QStringLiteral("marketPrice"), QStringLiteral("%1.00").arg(59 + n % 100)},
                         {QStringLiteral("basePrice"), QStringLiteral("118.00")}};
}

// The results screen pushed on a navigation stack in its own window, against its own test store, with
// every page of `total` results paged in.
struct ResultsClient : PushedScreenClient<RPHotShopListViewController> {
    explicit ResultsClient(int total)
    {
        store.route(QStringLiteral("/product/search"), [total](const RecordedRequest &request) {
            const Value body = request.json.value_or(Value());
            const int page = int(body[QStringLiteral("currentPage")].intValue());
            const int size = int(body[QStringLiteral("number")].intValue());
            Value::Array found;
            for (int n = (page - 1) * size; n < std::min(total, page * size); ++n) found.push_back(result(n));
            return TestReply::json(
                Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), found}});
        });
        // The feed beside it asks this store too once the settings point here: it has no further page.
        store.route(QStringLiteral("/recom/product"),
                    Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), Value::Array{}}});
        useStore(store, dir);
        platform::Settings settings = platform::Settings::current();
        settings.hosts.searchApi = settings.hosts.mainApi;
        platform::Settings::setCurrent(settings);
        showStack();

        QElapsedTimer loading;
        loading.start();
        screen = std::make_shared<RPHotShopListViewController>();
        screen->takeInputs(HotShopListScene{QStringLiteral("T恤")});
        navigation->pushViewController(screen, false);
        pumpUntil([this] { return !screen->dataArr().empty(); }, 60000);
        pageInEverything();
        render();
        loadMs = double(loading.nsecsElapsed()) / 1e6;
        loadedRssMB = memoryMB("VmRSS:");
    }

    platform::CollectionView &grid() const { return *screen->hotShopListView()->hotShopListCV(); }

    // Scrolls to the fifth result before the end, as the shopper would, until the list has ended.
    void pageInEverything()
    {
        while (!screen->isFinished()) {
            const std::size_t shown = screen->dataArr().size();
            grid().scrollToItem({0, int(shown) - 5}, platform::CollectionView::ScrollPosition::Top, false);
            window.layoutIfNeeded();
            pumpUntil([&] { return screen->dataArr().size() > shown || screen->isFinished(); }, 10000);
        }
        grid().setContentOffset(QPointF());
    }

    double loadedRssMB = 0;
};

// One iteration is one frame of each: the results scrolled half a row of cards and the feed half a
// card, then a turn of the event loop.
void BM_SearchResultsVsFeed(benchmark::State &state)
{
    FeedClient feed(20);
    // The results last: the settings point at the store of the client made last.
    ResultsClient results(int(state.range(0)));
    Scroller resultsScroll(results.grid(), RPHotSopListView::itemSize().height() / 2);
    raceAgainstFeed(
        state, "results", feed, resultsScroll, [&results] { results.render(); }, *results.window.rootView());
    state.counters["results"] = double(results.screen->dataArr().size());
    state.counters["results_load_ms"] = results.loadMs;
    state.counters["rss_loaded_MB"] = results.loadedRssMB;
    state.counters["rss_scrolled_MB"] = memoryMB("VmRSS:");
    state.counters["peak_rss_MB"] = memoryMB("VmHWM:");
}

// Two frames per row of two results: from the top to the end of the list once. The frame may not grow
// with the list.
BENCHMARK(BM_SearchResultsVsFeed)->Arg(2000)->Iterations(2000 + 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchResultsVsFeed)->Arg(20000)->Iterations(20000 + 20)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
