// The client's first frame, side by side with its floor: each iteration starts this program again as a
// child that either launches the client as main() does (the start screen in its window, with settings,
// data folder and device identifier left by an earlier start, as on every start but the very first)
// or opens a minimal Qt window with one Chinese label in the system font, and the time is what passes
// from starting the child until its window has painted once. The client's child then holds
// the start screen on the manual clock and reports, as tab_frame_ms, how long the tab frame took from
// the end of the hold to its own first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/foundation/Clock.h"
#include "platform/foundation/InstallLayout.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Settings.h"
#include "platform/media/Image.h"
#include "platform/ui/Window.h"
#include "platform/text/Font.h"

#include "app/AppDelegate.h"
#include "app/ClientLauncher.h"
#include "app/RPStartViewController.h"

namespace {

constexpr const char *kChildOption = "--first-frame-child";

// Tells when a widget has been painted: the paint event passes here on its way to the widget, which
// has drawn once the event loop turn that delivered it is over.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
    void wait()
    {
        while (!painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        painted = false;
    }
    bool painted = false;
};

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fflush(stdout);
}

int runFloor()
{
    QWidget window;
    window.resize(375, 667);
    QLabel label(QStringLiteral("如梵百货"), &window);
    QFont font{QString::fromLatin1(platform::Font::kSystemFamily)};
    font.setPixelSize(17);
    label.setFont(font);
    label.move(20, 20);
    PaintWatch watch(&window);
    window.show();
    watch.wait();
    say("frame\n");
    return 0;
}

int runClient(const QString &settingsFile)
{
    QApplication::setApplicationName(QLatin1String(platform::AppInfo::name));
    platform::Image::setFolder(platform::InstallLayout::folder("RUVA_IMAGES_DIR", QStringLiteral("images")));
    platform::Clock::shared().setManual(true);
    const auto delegate = ClientLauncher::start(settingsFile);
    // Showing only asks for a paint; it comes in the event loop, and the launch's steps after it.
    PaintWatch watch(delegate->window->hostWidget());
    watch.wait();
    say("frame\n");

    // The hold, all but its last tenth of a second, with what it started given time to run.
    constexpr double kStep = 0.1;
    for (double held = 0; held < RPStartViewController::kHoldDuration - kStep; held += kStep) {
        platform::Clock::shared().advance(kStep);
        QElapsedTimer turn;
        turn.start();
        while (!turn.hasExpired(10)) QCoreApplication::processEvents();
    }
    QElapsedTimer tabFrame;
    tabFrame.start();
    platform::Clock::shared().advance(kStep);
    watch.wait();
    std::printf("tab %f\n", double(tabFrame.nsecsElapsed()) / 1e6);
    std::fflush(stdout);
    delegate->window.reset();
    AppDelegate::setShared(nullptr);
    return 0;
}

struct Sample {
    double firstFrameMs = 0;
    double tabFrameMs = 0;
};

std::optional<Sample> runChild(const QString &mode, const QString &settingsFile)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QLatin1String(kChildOption), mode, settingsFile});
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer elapsed;
    elapsed.start();
    child.start();
    Sample sample;
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(30000)) return std::nullopt;
    }
    sample.firstFrameMs = double(elapsed.nsecsElapsed()) / 1e6;
    child.waitForFinished(30000);
    const QList<QByteArray> rest = child.readAllStandardOutput().split(' ');
    if (rest.size() == 2) sample.tabFrameMs = rest[1].trimmed().toDouble();
    return sample;
}

// A settings file whose data folder and device identifier are inside `dir`.
QString settingsIn(const QTemporaryDir &dir)
{
    platform::Settings settings = platform::Settings::defaults();
    settings.dataFolder = dir.filePath(QStringLiteral("data"));
    settings.deviceIdentifierFile = dir.filePath(QStringLiteral("identifier"));
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    settings.save(path);
    return path;
}

void firstFrames(benchmark::State &state, const QString &mode)
{
    const QTemporaryDir dir;
    const QString settings = settingsIn(dir);
    runChild(mode, settings);  // the first start ever, which makes the data folder and identifier
    double tabFrameMs = 0;
    for (auto _ : state) {
        const std::optional<Sample> sample = runChild(mode, settings);
        if (!sample) {
            state.SkipWithError("the child did not paint");
            return;
        }
        state.SetIterationTime(sample->firstFrameMs / 1000);
        tabFrameMs += sample->tabFrameMs;
    }
    if (mode == QLatin1String("client"))
        state.counters["tab_frame_ms"] = tabFrameMs / double(state.iterations());
}

void BM_ClientFirstFrame(benchmark::State &state) { firstFrames(state, QStringLiteral("client")); }
void BM_MinimalWindowFirstFrame(benchmark::State &state) { firstFrames(state, QStringLiteral("floor")); }

BENCHMARK(BM_ClientFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimalWindowFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && std::strcmp(argv[1], kChildOption) == 0) {
        int childArgc = 1;
        QApplication app(childArgc, argv);
        return std::strcmp(argv[2], "client") == 0 ? runClient(QString::fromLocal8Bit(argv[3])) : runFloor();
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
