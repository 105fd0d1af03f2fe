// The home feed with 20, 2,000 and 20,000 recommended products in its whole-feed reply, served over
// loopback by the test store: the time to load it (request, reply, records, first layout and paint),
// then a scroll from the top to the end of the products, half a card per frame, each frame laid out
// and painted as the window shows it. Side by side: views alive in the window, resident memory once
// loaded, after the scroll and at its peak, and the time of a frame (mean, and the worst one). The
// views, the frame time and what the scroll adds to the memory may not grow with the list; the
// loaded memory grows only by the products' records. Pictures are left out (no addresses): the cards
// show their placeholder, so the figures are the feed's own.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>

#include <algorithm>

#include "platform/foundation/Clock.h"

#include "home/RPHomeProductCollectionViewCell.h"

#include "FeedClient.h"

using namespace benchsupport;

namespace {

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

int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
