// The report list ("日报") with 60 days of reports (four a day, twelve days a page, each page led by
// the group only the first page shows), paged in over loopback by the test store as the list is
// scrolled, beside the home feed of 20 products in the same run:
// - a pull-down on the whole list: page 1 again, which replaces the 60 days, laid out and painted;
// - frames of the list scrolled through all of it, raced against the feed's.
// Pictures are left out (no addresses), so the figures are the screen's own.
#include <benchmark/benchmark.h>

#include "platform/http/HttpClient.h"
#include "platform/ui/TableView.h"

#include "reports/RPReportViewController.h"

#include "FeedClient.h"

using namespace benchsupport;

namespace {

constexpr int kDays = 60;
constexpr int kDaysPerPage = 12;
constexpr int kReportsPerDay = 4;
constexpr int kPages = kDays / kDaysPerPage;

Value report(int id)
{
    return Value::Object{{"dailyId", id},
                         {"bgImg", ""},
                         {"title", QStringLiteral("日报 %1：春装上新，棉麻衬衫限时八折").arg(id)},
                         {"upTime", 1'700'000'000'000LL - id * 3'600'000LL},
                         {"type", id % 2},
                         {"isPraise", id % 3 == 0 ? 1 : 0},
                         {"praiseCount", id % 97}};
}

Value day(int firstId, int reports)
{
    Value::Array group;
    for (int i = 0; i < reports; ++i) group.push_back(report(firstId + i));
    return group;
}

// Page `page` (from 1): the leading group, then its days; an empty page past the last.
Value page(qint64 page)
{
    Value::Array groups;
    if (page < 1 || page > kPages) return groups;
    groups.push_back(day(1, 3));
    for (int d = 0; d < kDaysPerPage; ++d) {
        const int dayNumber = int(page - 1) * kDaysPerPage + d;
        groups.push_back(day(1000 + dayNumber * kReportsPerDay, kReportsPerDay));
    }
    return groups;
}

// The report list pushed on a navigation stack in its own window, scrolled until every page is in.
struct ReportListClient : PushedScreenClient<RPReportViewController> {
    ReportListClient()
    {
        store.route(QStringLiteral("/news/list/ios"), [](const RecordedRequest &request) {
            const qint64 asked = (*request.json)[QStringLiteral("currentPage")].intValue();
            return TestReply::json(Value::Object{{"status", 0}, {"result", page(asked)}});
        });
        // The feed raced against this screen asks this store, the one the settings name last, for more
        // products once scrolled to its end: there are no more.
        store.route(QStringLiteral("/recom/product"),
                    Value::Object{{"status", 0}, {"result", Value::Array{}}});
        useStore(store, dir);
        showStack();
        open();
    }

    // A new list in place of the last (an empty page ends loading more for as long as a list lives),
    // with every page in: rows shown ask for the next page, so it is scrolled down until an empty page
    // has come.
    void open()
    {
        if (screen) {
            navigation->popViewController(false);
            pumpUntil([this] { return screen.use_count() == 1; });
        }
        screen = std::make_shared<RPReportViewController>();
        navigation->pushViewController(screen, false);
        pumpUntil([this] { return !screen->reportContents().empty(); }, 60000);
        Scroller down(table(), kHeight / 2);
        for (int step = 0; step < 5000 && !screen->paging().isFinished(); ++step) {
            down.next();
            render();
            pumpUntil([] { return platform::HttpClient::requestsInFlight() == 0; }, 60000);
        }
        table().setContentOffset(QPointF(0, 0));
        render();
    }

    platform::TableView &table() const { return *screen->tableView(); }

    double reports() const
    {
        double count = 0;
        for (const auto &section : screen->reportContents()) count += double(section.size());
        return count;
    }
};

void BM_ReportListPullDown(benchmark::State &state)
{
    ReportListClient list;
    for (auto _ : state) {
        state.PauseTiming();
        list.open();
        state.ResumeTiming();
        list.screen->reloadReports();
        pumpUntil([] { return platform::HttpClient::requestsInFlight() == 0; }, 60000);
        list.render();
    }
    state.counters["reports"] = list.reports();
}

void BM_ReportListVsFeed(benchmark::State &state)
{
    FeedClient feed(20);
    ReportListClient list;
    state.counters["reports"] = list.reports();
    Scroller scroll(list.table(), kHeight / 2);
    raceAgainstFeed(
        state, "reports", feed, scroll, [&list] { list.render(); }, *list.window.rootView());
    state.counters["peak_rss_MB"] = memoryMB("VmHWM:");
}

BENCHMARK(BM_ReportListPullDown)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportListVsFeed)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
