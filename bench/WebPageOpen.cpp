// A measured run of how fast the client answers a click that opens a web page, the run's first one and
// a later one. Each round is a client process of its own, started as its program starts it (window
// shown, start screen, launch, the real clock) against the local store, which runs in a process of its
// own: the report tab is clicked, a report's article clicked once the list shows with its pictures,
// then, once its page is drawn, back to the list and another article clicked. For each article click it
// times, from the click:
//   screen  - the window has painted the article's screen (with its loading overlay);
//   in      - the window has painted that screen in place, its slide over;
//   drawn   - the browser engine's page of the article shows on the screen (its headings, in the brand
//             yellow, read back from the display);
//   stall   - the longest the main thread went without turning its event loop, click to drawn.
// ROUNDS rounds (default 5); the medians are what to read. On the offscreen platform unless
// QT_QPA_PLATFORM says otherwise; under a virtual display (xcb) the figures include the drawing context
// and what the window system costs. Run it with the engine's environment:
//   . scripts/web-environment && build/bin/web_page_open
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/foundation/InstallLayout.h"
#include "platform/http/HttpClient.h"
#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

#include "ui/base/RPBaseTabBarC.h"
#include "ui/base/RPTabBarV.h"

#include "reports/RPReportDetailViewController.h"
#include "reports/RPReportViewController.h"

#include "app/AppDelegate.h"
#include "app/ClientLauncher.h"

#include "MeasuredRun.h"
#include "StoreProcess.h"
#include "support/Pump.h"
#include "support/ShopperHands.h"

namespace {

constexpr const char *kRoundOption = "--round";
constexpr int kWaitMs = 30000;
// A shopper looks at the list for a moment before clicking.
constexpr int kLookMs = 1000;

// What the client shows and when, from the click on.
class ClickWatch : public QObject {
public:
    struct Times {
        double screen = -1;
        double in = -1;
        double drawn = -1;
        double stall = 0;
    };

    // `shows` tells whether the window shows the opened screen, `settled` whether it is in place.
    ClickWatch(QWidget *host, std::function<bool()> shows, std::function<bool()> settled)
        : m_host(host), m_shows(std::move(shows)), m_settled(std::move(settled))
    {
        m_clock.start();
        m_host->installEventFilter(this);
        m_beat.setInterval(2);
        connect(&m_beat, &QTimer::timeout, this, [this] {
            const double now = elapsed();
            if (m_times.drawn < 0) m_times.stall = std::max(m_times.stall, now - m_lastBeat);
            m_lastBeat = now;
            if (m_times.drawn < 0 && pageShows()) m_times.drawn = now;
        });
        m_beat.start();
    }
    ~ClickWatch() override { m_host->removeEventFilter(this); }

    const Times &times() const { return m_times; }
    bool drawn() const { return m_times.drawn >= 0; }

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

    // Whether the display shows the engine's page: the brand yellow of an article's headings on the
    // screen where the engine's widget lies.
    bool pageShows() const
    {
        for (QWidget *child : m_host->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible() || child->width() < 10 || child->height() < 10) continue;
            const QRect at = child->geometry();
            const QImage picture = m_host->screen()
                                       ->grabWindow(m_host->winId(), at.x(), at.y(), at.width(), at.height())
                                       .toImage();
            for (int y = 0; y < picture.height(); y += 2) {
                for (int x = 0; x < picture.width(); x += 2) {
                    const QColor c = picture.pixelColor(x, y);
                    if (c.red() > 240 && c.green() > 205 && c.green() < 240 && c.blue() < 30) return true;
                }
            }
        }
        return false;
    }

    QWidget *m_host;
    std::function<bool()> m_shows;
    std::function<bool()> m_settled;
    QElapsedTimer m_clock;
    QTimer m_beat;
    double m_lastBeat = 0;
    bool m_painting = false;
    Times m_times;
};

// One client process: the first article and a later one.
class Round {
public:
    bool start(const QString &settingsFile)
    {
        QString error;
        m_delegate = ClientLauncher::start(settingsFile, {}, &error);
        if (!m_delegate) return false;
        m_hands = std::make_unique<ShopperHands>(*m_delegate->window);
        return pumpUntil([this] { return tabFrame() != nullptr; }, kWaitMs);
    }

    ~Round()
    {
        m_hands.reset();
        if (m_delegate) m_delegate->window.reset();
        AppDelegate::setShared(nullptr);
    }

    bool openReportTab()
    {
        m_hands->click(tabFrame()->tabbarView->tabs[size_t(RPTabBarV::kReportTag)].get());
        const auto list = reportList();
        return list && pumpUntil([&] { return !list->reportContents().empty(); }, kWaitMs);
    }

    // Clicks the `index`th article of the list (0 the first) and waits until its page is drawn.
    std::optional<ClickWatch::Times> openArticle(int index)
    {
        const auto list = reportList();
        const std::shared_ptr<platform::View> row = articleRow(*list, index);
        if (!row) return std::nullopt;
        settle();
        pumpUntil([] { return false; }, kLookMs);
        ClickWatch watch(
            m_delegate->window->hostWidget(), [this] { return detail() != nullptr; },
            [this] {
                const auto shown = detail();
                return shown && shown->view()->presentationFrame() == shown->view()->frame();
            });
        if (!m_hands->click(row.get())) return std::nullopt;
        if (!pumpUntil([&] { return watch.drawn(); }, kWaitMs)) return std::nullopt;
        return watch.times();
    }

    bool backToList()
    {
        const auto shown = detail();
        if (!shown || !m_hands->click(shown->leftItem.get())) return false;
        return pumpUntil([this] { return reportList() != nullptr; }, kWaitMs);
    }

private:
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
    std::shared_ptr<RPReportDetailViewController> detail() const
    {
        return std::dynamic_pointer_cast<RPReportDetailViewController>(top());
    }

    // The row of the list's `index`th article, wheeled into sight.
    std::shared_ptr<platform::View> articleRow(RPReportViewController &list, int index)
    {
        int seen = 0;
        for (int section = 0; section < int(list.reportContents().size()); ++section) {
            const auto &records = list.reportContents()[size_t(section)];
            for (int row = 0; row < int(records.size()); ++row) {
                if (records[size_t(row)]->isProductReport() || seen++ < index) continue;
                const auto cell = [&list, section, row]() -> std::shared_ptr<platform::View> {
                    return list.tableView()->cellForRow(platform::IndexPath{section, row});
                };
                return m_hands->wheelUntilShown(list.tableView().get(), cell) ? cell() : nullptr;
            }
        }
        return nullptr;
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

    std::shared_ptr<AppDelegate> m_delegate;
    std::unique_ptr<ShopperHands> m_hands;
};

void printTimes(const char *which, const ClickWatch::Times &times)
{
    std::printf("%s %.1f %.1f %.1f %.1f\n", which, times.screen, times.in, times.drawn, times.stall);
    std::fflush(stdout);
}

// The child: one round against the store at `origin`.
int runRound(const QString &origin)
{
    QTemporaryDir folder;
    const QString settingsFile = benchsupport::settingsFileFor(origin, folder);
    platform::Image::setFolder(platform::InstallLayout::folder("RUVA_IMAGES_DIR", QStringLiteral("images")));
    platform::Image::setPixelRatio(qApp->devicePixelRatio());
    Round round;
    if (!round.start(settingsFile) || !round.openReportTab()) {
        std::fprintf(stderr, "web_page_open: the client did not reach its report list\n");
        return 1;
    }
    const auto first = round.openArticle(0);
    if (!first) {
        std::fprintf(stderr, "web_page_open: the first article's page was not drawn\n");
        return 1;
    }
    printTimes("first", *first);
    if (!round.backToList()) return 1;
    const auto later = round.openArticle(1);
    if (!later) {
        std::fprintf(stderr, "web_page_open: the later article's page was not drawn\n");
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

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String(kRoundOption)) return runRound(arguments[2]);

    const benchsupport::StoreProcess store({}, {QStringLiteral("--quick-hash")});
    if (store.port() == 0) {
        std::fprintf(stderr, "web_page_open: the local store did not start\n");
        return 1;
    }
    const int rounds = qEnvironmentVariableIsSet("ROUNDS") ? qEnvironmentVariableIntValue("ROUNDS") : 5;
    std::printf("%-6s %-6s %10s %10s %10s %10s\n", "round", "page", "screen ms", "in ms", "drawn ms",
                "stall ms");
    std::map<QString, std::vector<ClickWatch::Times>> all;
    bool whole = true;
    for (int round = 1; round <= rounds; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kRoundOption), store.origin()});
        child.waitForFinished(120000);
        const QByteArray errors = child.readAllStandardError();
        for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() != 5) continue;
            const ClickWatch::Times times{fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble(),
                                          fields[4].toDouble()};
            all[QString::fromLatin1(fields[0])].push_back(times);
            std::printf("%-6d %-6s %10.0f %10.0f %10.0f %10.0f\n", round, fields[0].constData(), times.screen,
                        times.in, times.drawn, times.stall);
        }
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            whole = false;
            std::fprintf(stderr, "web_page_open: round %d failed:\n%s\n", round,
                         errors.right(2000).constData());
        }
    }
    for (const char *page : {"first", "later"}) {
        const auto &times = all[QLatin1String(page)];
        const auto of = [&times](double ClickWatch::Times::*field) {
            std::vector<double> values;
            for (const auto &t : times) values.push_back(t.*field);
            return median(values);
        };
        std::printf("median %-6s %10.0f %10.0f %10.0f %10.0f\n", page, of(&ClickWatch::Times::screen),
                    of(&ClickWatch::Times::in), of(&ClickWatch::Times::drawn), of(&ClickWatch::Times::stall));
    }
    return whole ? 0 : 1;
}
