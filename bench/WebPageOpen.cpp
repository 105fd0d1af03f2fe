// A measured run of how fast the client answers a click that opens a web page, the run's first one and
// a later one, for a report's article (the article screen, which wraps the page in its own list) and for
// a plain web page (the web page screen, opened from the home feed's activity picture). Each round is a
// client process of its own, started as its program starts it (window shown, start screen, launch, the
// real clock) against the local store, which runs in a process of its own: an article round clicks the
// report tab, a report's article once the list shows with its pictures, then, once its page is drawn,
// back to the list and another article; a plain round clicks the activity picture of the home feed,
// then, once its page is drawn, back and the picture again. For each click it times, from the click:
//   screen  - the window has painted the opened screen (with its loading overlay);
//   in      - the window has painted that screen in place, its slide over;
//   drawn   - the display shows the browser engine's page (its brand yellow, read back from the display
//             where the engine's widget lies);
//   stall   - the longest the main thread went without turning its event loop, click to drawn;
// and what the display showed from the click until half a second after the page was drawn:
//   black   - the most rows of the window that were black at once (0: never any);
//   blank   - how many of the display's pictures were of one colour throughout.
// ROUNDS rounds of each kind (default 5); the medians are what to read, black and blank are the worst
// seen. On the offscreen platform unless QT_QPA_PLATFORM says otherwise, where the display is the
// window's picture after each paint; under a virtual display (xcb) the figures include the drawing
// context and what the window system costs, and the display is read on a thread of its own, so that
// what shows while the main thread is held up is seen too. Run it with the engine's environment:
//   . scripts/web-environment && build/bin/web_page_open
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/foundation/InstallLayout.h"
#include "platform/http/HttpClient.h"
#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include "ui/base/RPBaseTabBarC.h"
#include "ui/base/RPTabBarV.h"

#include "ui/shared/RPHtmlViewController.h"

#include "home/RPHomeViewController.h"
#include "reports/RPReportDetailViewController.h"
#include "reports/RPReportViewController.h"

#include "app/AppDelegate.h"
#include "app/ClientLauncher.h"

#include "MeasuredRun.h"
#include "StoreProcess.h"
#include "support/DisplayWatch.h"
#include "support/Pump.h"
#include "support/ShopperHands.h"

namespace {

constexpr const char *kRoundOption = "--round";
constexpr int kWaitMs = 30000;
// A shopper looks at the list for a moment before clicking.
constexpr int kLookMs = 1000;
// How long after the page is drawn the display is still watched for black and blank pictures.
constexpr double kAfterDrawnMs = 500;

enum class Kind { Article, Plain };

const char *nameOf(Kind kind) { return kind == Kind::Article ? "article" : "plain"; }

// What the display showed from a click on: when the page first showed, the most black rows and how many
// blank pictures. Pictures are handed in from the display's own thread or from the main thread.
class DisplayRecord {
public:
    struct Seen {
        double drawn = -1;
        int blackRows = 0;
        int blank = 0;
    };

    void start(const QElapsedTimer *clock)
    {
        std::lock_guard lock(m_mutex);
        m_clock = clock;
        m_page = QRect();
        m_seen = {};
    }
    void stop()
    {
        std::lock_guard lock(m_mutex);
        m_clock = nullptr;
    }
    void setPageArea(const QRect &page)
    {
        std::lock_guard lock(m_mutex);
        m_page = page;
    }
    QRect pageArea()
    {
        std::lock_guard lock(m_mutex);
        return m_page;
    }
    void note(const QImage &picture)
    {
        if (!watching()) return;
        const DisplayWatch::Look look = DisplayWatch::lookAt(picture, pageArea());
        std::lock_guard lock(m_mutex);
        if (!m_clock) return;
        if (m_seen.drawn < 0 && look.brandYellow) m_seen.drawn = double(m_clock->nsecsElapsed()) / 1e6;
        m_seen.blackRows = std::max(m_seen.blackRows, look.blackRows);
        if (look.blank) ++m_seen.blank;
    }
    Seen seen()
    {
        std::lock_guard lock(m_mutex);
        return m_seen;
    }
    // Whether the page has shown and the display has been watched long enough after it.
    bool done()
    {
        std::lock_guard lock(m_mutex);
        return m_clock && m_seen.drawn >= 0 && !watchingLocked();
    }

private:
    bool watching()
    {
        std::lock_guard lock(m_mutex);
        return watchingLocked();
    }
    bool watchingLocked() const
    {
        return m_clock &&
               (m_seen.drawn < 0 || double(m_clock->nsecsElapsed()) / 1e6 <= m_seen.drawn + kAfterDrawnMs);
    }

    std::mutex m_mutex;
    const QElapsedTimer *m_clock = nullptr;
    QRect m_page;
    Seen m_seen;
};

// What the client shows and when, from the click on.
class ClickWatch : public QObject {
public:
    struct Times {
        double screen = -1;
        double in = -1;
        double drawn = -1;
        double stall = 0;
        int black = 0;
        int blank = 0;
    };

    // `shows` tells whether the window shows the opened screen, `settled` whether it is in place.
    ClickWatch(QWidget *host, DisplayRecord &display, std::function<bool()> shows,
               std::function<bool()> settled)
        : m_host(host), m_display(display), m_shows(std::move(shows)), m_settled(std::move(settled))
    {
        m_clock.start();
        m_display.start(&m_clock);
        m_host->installEventFilter(this);
        m_beat.setInterval(2);
        connect(&m_beat, &QTimer::timeout, this, [this] {
            const double now = elapsed();
            if (!drawn()) m_times.stall = std::max(m_times.stall, now - m_lastBeat);
            m_lastBeat = now;
            m_display.setPageArea(engineArea());
        });
        m_beat.start();
    }
    ~ClickWatch() override
    {
        m_display.stop();
        m_host->removeEventFilter(this);
    }

    Times times()
    {
        const DisplayRecord::Seen seen = m_display.seen();
        Times times = m_times;
        times.drawn = seen.drawn;
        times.black = seen.blackRows;
        times.blank = seen.blank;
        return times;
    }
    bool drawn() { return m_display.seen().drawn >= 0; }
    bool done() { return m_display.done(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_host || event->type() != QEvent::Paint || m_painting) return false;
        // The paint is handed on from here, so that its end is known.
        m_painting = true;
        QCoreApplication::sendEvent(m_host, event);
        m_painting = false;
        if (m_times.screen < 0 && m_shows()) m_times.screen = elapsed();
        if (m_times.in < 0 && m_times.screen >= 0 && m_settled()) m_times.in = elapsed();
        return true;
    }

private:
    double elapsed() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    // Where the engine's widgets lie on the window: its children big enough to be a page.
    QRect engineArea() const
    {
        QRect area;
        for (QWidget *child : m_host->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && child->width() >= 10 && child->height() >= 10)
                area |= child->geometry() & m_host->rect();
        }
        return area;
    }

    QWidget *m_host;
    DisplayRecord &m_display;
    std::function<bool()> m_shows;
    std::function<bool()> m_settled;
    QElapsedTimer m_clock;
    QTimer m_beat;
    double m_lastBeat = 0;
    bool m_painting = false;
    Times m_times;
};

// One client process: the first page of its kind and a later one.
class Round {
public:
    explicit Round(Kind kind) : m_kind(kind) {}

    bool start(const QString &settingsFile)
    {
        QString error;
        m_delegate = ClientLauncher::start(settingsFile, {}, &error);
        if (!m_delegate) return false;
        m_hands = std::make_unique<ShopperHands>(*m_delegate->window);
        if (!pumpUntil([this] { return tabFrame() != nullptr; }, kWaitMs)) return false;
        m_watch = std::make_unique<DisplayWatch>(m_delegate->window->hostWidget(),
                                                 [this](const QImage &picture) { m_display.note(picture); });
        return m_kind == Kind::Article ? openReportTab() : homeFeedShows();
    }

    ~Round()
    {
        m_watch.reset();
        m_hands.reset();
        if (m_delegate) m_delegate->window.reset();
        AppDelegate::setShared(nullptr);
    }

    // Clicks what opens a page (the `index`th article of the list, or the activity picture) and waits
    // until the page is drawn.
    std::optional<ClickWatch::Times> openPage(int index)
    {
        const std::shared_ptr<platform::View> opener =
            m_kind == Kind::Article ? articleRow(index) : activity();
        if (!opener) return std::nullopt;
        settle();
        pumpUntil([] { return false; }, kLookMs);
        ClickWatch watch(
            m_delegate->window->hostWidget(), m_display, [this] { return opened() != nullptr; },
            [this] {
                const auto shown = opened();
                return shown && shown->view()->presentationFrame() == shown->view()->frame();
            });
        if (!m_hands->click(opener.get())) return std::nullopt;
        if (!pumpUntil([&] { return watch.done(); }, kWaitMs)) return std::nullopt;
        return watch.times();
    }

    // Back to the screen the page was opened from, once it is in place again.
    bool back()
    {
        const auto shown = opened();
        if (!shown || !m_hands->click(shown->leftItem.get())) return false;
        return pumpUntil(
            [this] {
                const auto below = top();
                return opened() == nullptr && below &&
                       below->view()->presentationFrame() == below->view()->frame();
            },
            kWaitMs);
    }

private:
    bool openReportTab()
    {
        m_hands->click(tabFrame()->tabbarView->tabs[size_t(RPTabBarV::kReportTag)].get());
        const auto list = reportList();
        return list && pumpUntil([&] { return !list->reportContents().empty(); }, kWaitMs);
    }

    bool homeFeedShows()
    {
        return pumpUntil(
            [this] {
                const auto feed = homeFeed();
                return feed && !feed->products().empty();
            },
            kWaitMs);
    }

    std::shared_ptr<RPBaseTabBarC> tabFrame() const
    {
        return m_delegate && m_delegate->window
                   ? std::dynamic_pointer_cast<RPBaseTabBarC>(m_delegate->window->rootViewController())
                   : nullptr;
    }
    std::shared_ptr<platform::ViewController> top() const
    {
        const auto tabs = tabFrame();
        const auto stack =
            tabs ? std::dynamic_pointer_cast<platform::NavigationController>(tabs->selectedViewController())
                 : nullptr;
        return stack ? stack->topViewController() : nullptr;
    }
    std::shared_ptr<RPReportViewController> reportList() const
    {
        return std::dynamic_pointer_cast<RPReportViewController>(top());
    }
    std::shared_ptr<RPHomeViewController> homeFeed() const
    {
        return std::dynamic_pointer_cast<RPHomeViewController>(top());
    }
    // The screen the click opened, while it is on top.
    std::shared_ptr<RPBaseViewController> opened() const
    {
        if (m_kind == Kind::Article) return std::dynamic_pointer_cast<RPReportDetailViewController>(top());
        return std::dynamic_pointer_cast<RPHtmlViewController>(top());
    }

    // The row of the list's `index`th article, wheeled into sight.
    std::shared_ptr<platform::View> articleRow(int index)
    {
        const auto list = reportList();
        if (!list) return nullptr;
        int seen = 0;
        for (int section = 0; section < int(list->reportContents().size()); ++section) {
            const auto &records = list->reportContents()[size_t(section)];
            for (int row = 0; row < int(records.size()); ++row) {
                if (records[size_t(row)]->isProductReport() || seen++ < index) continue;
                const auto cell = [list, section, row]() -> std::shared_ptr<platform::View> {
                    return list->tableView()->cellForRow(platform::IndexPath{section, row});
                };
                return m_hands->wheelUntilShown(list->tableView().get(), cell) ? cell() : nullptr;
            }
        }
        return nullptr;
    }

    // The home feed's activity picture, wheeled into sight.
    std::shared_ptr<platform::View> activity()
    {
        const auto feed = homeFeed();
        if (!feed) return nullptr;
        const auto cell = [feed]() -> std::shared_ptr<platform::View> {
            return feed->colletionView()->cellForItem(platform::IndexPath{RPHomeViewController::Catalogs, 1});
        };
        return m_hands->wheelUntilShown(feed->colletionView().get(), cell) ? cell() : nullptr;
    }

    // Every reply in and every picture of what shows drawn.
    void settle()
    {
        pumpUntil(
            [&] {
                return platform::HttpClient::requestsInFlight() == 0 &&
                       !benchsupport::awaitsPicture(*m_delegate->window->rootView());
            },
            kWaitMs);
    }

    Kind m_kind;
    std::shared_ptr<AppDelegate> m_delegate;
    std::unique_ptr<ShopperHands> m_hands;
    DisplayRecord m_display;
    std::unique_ptr<DisplayWatch> m_watch;
};

void printTimes(const char *which, const ClickWatch::Times &times)
{
    std::printf("%s %.1f %.1f %.1f %.1f %d %d\n", which, times.screen, times.in, times.drawn, times.stall,
                times.black, times.blank);
    std::fflush(stdout);
}

// The child: one round of `kind` against the store at `origin`.
int runRound(Kind kind, const QString &origin)
{
    QTemporaryDir folder;
    const QString settingsFile = benchsupport::settingsFileFor(origin, folder);
    platform::Image::setFolder(platform::InstallLayout::folder("RUVA_IMAGES_DIR", QStringLiteral("images")));
    platform::Image::setPixelRatio(qApp->devicePixelRatio());
    Round round(kind);
    if (!round.start(settingsFile)) {
        std::fprintf(stderr, "web_page_open: the client did not reach the %s's opener\n", nameOf(kind));
        return 1;
    }
    const auto first = round.openPage(0);
    if (!first) {
        std::fprintf(stderr, "web_page_open: the first %s page was not drawn\n", nameOf(kind));
        return 1;
    }
    printTimes("first", *first);
    if (!round.back()) return 1;
    const auto later = round.openPage(1);
    if (!later) {
        std::fprintf(stderr, "web_page_open: the later %s page was not drawn\n", nameOf(kind));
        return 1;
    }
    printTimes("later", *later);
    return 0;
}

double median(std::vector<double> values)
{
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printRow(const char *round, const char *kind, const char *page, const ClickWatch::Times &times)
{
    std::printf("%-6s %-8s %-6s %10.0f %10.0f %10.0f %10.0f %6d %6d\n", round, kind, page, times.screen,
                times.in, times.drawn, times.stall, times.black, times.blank);
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String(kRoundOption))
        return runRound(arguments[2] == QLatin1String(nameOf(Kind::Article)) ? Kind::Article : Kind::Plain,
                        arguments[3]);

    const benchsupport::StoreProcess store({}, {QStringLiteral("--quick-hash")});
    if (store.port() == 0) {
        std::fprintf(stderr, "web_page_open: the local store did not start\n");
        return 1;
    }
    const int rounds = qEnvironmentVariableIsSet("ROUNDS") ? qEnvironmentVariableIntValue("ROUNDS") : 5;
    std::printf("%-6s %-8s %-6s %10s %10s %10s %10s %6s %6s\n", "round", "kind", "page", "screen ms", "in ms",
                "drawn ms", "stall ms", "black", "blank");
    std::map<std::pair<Kind, QString>, std::vector<ClickWatch::Times>> all;
    bool whole = true;
    for (int round = 1; round <= rounds; ++round) {
        for (const Kind kind : {Kind::Article, Kind::Plain}) {
            QProcess child;
            child.setProcessChannelMode(QProcess::SeparateChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        {QLatin1String(kRoundOption), QLatin1String(nameOf(kind)), store.origin()});
            child.waitForFinished(120000);
            const QByteArray errors = child.readAllStandardError();
            for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> fields = line.split(' ');
                if (fields.size() != 7) continue;
                const ClickWatch::Times times{fields[1].toDouble(), fields[2].toDouble(),
                                              fields[3].toDouble(), fields[4].toDouble(),
                                              fields[5].toInt(),    fields[6].toInt()};
                all[{kind, QString::fromLatin1(fields[0])}].push_back(times);
                printRow(QByteArray::number(round).constData(), nameOf(kind), fields[0].constData(), times);
            }
            if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
                whole = false;
                std::fprintf(stderr, "web_page_open: %s round %d failed:\n%s\n", nameOf(kind), round,
                             errors.right(2000).constData());
            }
        }
    }
    for (const Kind kind : {Kind::Article, Kind::Plain}) {
        for (const char *page : {"first", "later"}) {
            const auto &times = all[{kind, QLatin1String(page)}];
            const auto middle = [&times](double ClickWatch::Times::*field) {
                std::vector<double> values;
                for (const auto &t : times) values.push_back(t.*field);
                return median(values);
            };
            const auto worst = [&times](int ClickWatch::Times::*field) {
                int most = 0;
                for (const auto &t : times) most = std::max(most, t.*field);
                return most;
            };
            const ClickWatch::Times summary{
                middle(&ClickWatch::Times::screen), middle(&ClickWatch::Times::in),
                middle(&ClickWatch::Times::drawn),  middle(&ClickWatch::Times::stall),
                worst(&ClickWatch::Times::black),   worst(&ClickWatch::Times::blank)};
            printRow("median", nameOf(kind), page, summary);
        }
    }
    return whole ? 0 : 1;
}
