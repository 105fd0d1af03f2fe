// The client's first frame, side by side with its floor: each iteration starts, as a shopper does, either
// the client's own program (its start screen in its window, with settings, data folder and device
// identifier left by an earlier start, as on every start but the very first) or a program of its own
// that opens a minimal Qt window with one Chinese label in the system font (FirstFrameFloor.cpp), and
// the time is what passes from starting it until its window has painted once. The same watcher is
// preloaded into both (FirstFrameWatch.cpp) and says when; neither program knows it is measured, so
// each loads what it links and does what its main does.
// FIRST_FRAME_EARLIER_CLIENT=<path of another build's client> adds that client to the run, for a
// change's before and after from the same run. The programs run on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise: under a virtual display (xcb) the figures include what the window
// system and the drawing context cost each program.
// A third figure, the tab frame, starts the client's launch in a child of this program on the manual
// clock, holds the start screen and times how long the tab frame takes from the end of the hold to its
// own first paint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/foundation/Clock.h"
#include "platform/foundation/InstallLayout.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Settings.h"
#include "platform/media/Image.h"
#include "platform/ui/Window.h"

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

// The tab frame child: the client's launch as main() runs it, on the manual clock.
int runTabFrame(const QString &settingsFile)
{
    QApplication::setApplicationName(QLatin1String(platform::AppInfo::name));
    platform::Image::setFolder(platform::InstallLayout::folder("RUVA_IMAGES_DIR", QStringLiteral("images")));
    platform::Clock::shared().setManual(true);
    const auto delegate = ClientLauncher::start(settingsFile);
    // Showing only asks for a paint; it comes in the event loop, and the launch's steps after it.
    PaintWatch watch(delegate->window->hostWidget());
    watch.wait();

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

// The time from starting `program` until it says its window has painted; nullopt when it never does.
std::optional<double> firstFrameOf(const QString &program, const QStringList &arguments)
{
    QProcess child;
    child.setProgram(program);
    child.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FIRST_FRAME_WATCH));
    child.setProcessEnvironment(environment);
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer elapsed;
    elapsed.start();
    child.start();
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(30000)) return std::nullopt;
    }
    const double ms = double(elapsed.nsecsElapsed()) / 1e6;
    // What the client does after its first frame (its launch, the hold) is not measured here.
    child.kill();
    child.waitForFinished(30000);
    if (child.readLine().trimmed() != "frame") return std::nullopt;
    return ms;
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

// The first start ever, which makes the data folder and the identifier: the client's program run to
// the end of its launch, without a window.
void startOnce(const QString &client, const QString &settings)
{
    QProcess first;
    first.setStandardOutputFile(QProcess::nullDevice());
    first.setStandardErrorFile(QProcess::nullDevice());
    first.start(client, {QStringLiteral("--settings"), settings, QStringLiteral("--launch-only")});
    first.waitForFinished(30000);
}

void firstFrames(benchmark::State &state, const QString &program, bool isClient)
{
    const QTemporaryDir dir;
    QStringList arguments;
    if (isClient) {
        const QString settings = settingsIn(dir);
        startOnce(program, settings);
        arguments = {QStringLiteral("--settings"), settings};
    }
    for (auto _ : state) {
        const std::optional<double> ms = firstFrameOf(program, arguments);
        if (!ms) {
            state.SkipWithError("the program did not paint");
            return;
        }
        state.SetIterationTime(*ms / 1000);
    }
}

std::optional<double> tabFrameOf(const QString &settingsFile)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QLatin1String(kChildOption), settingsFile});
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start();
    if (!child.waitForFinished(30000)) return std::nullopt;
    const QList<QByteArray> words = child.readAllStandardOutput().split(' ');
    if (words.size() != 2 || words[0] != "tab") return std::nullopt;
    return words[1].trimmed().toDouble();
}

void BM_ClientTabFrame(benchmark::State &state)
{
    const QTemporaryDir dir;
    const QString settings = settingsIn(dir);
    tabFrameOf(settings);  // the first start ever
    for (auto _ : state) {
        const std::optional<double> ms = tabFrameOf(settings);
        if (!ms) {
            state.SkipWithError("the client did not show its tab frame");
            return;
        }
        state.SetIterationTime(*ms / 1000);
    }
}

void BM_ClientFirstFrame(benchmark::State &state)
{
    firstFrames(state, QStringLiteral(CLIENT_PROGRAM), true);
}
void BM_MinimalWindowFirstFrame(benchmark::State &state)
{
    firstFrames(state, QStringLiteral(FLOOR_PROGRAM), false);
}

BENCHMARK(BM_ClientFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MinimalWindowFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClientTabFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], kChildOption) == 0) {
        int childArgc = 1;
        QApplication app(childArgc, argv);
        return runTabFrame(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    if (const char *earlier = std::getenv("FIRST_FRAME_EARLIER_CLIENT"); earlier && *earlier) {
        benchmark::RegisterBenchmark("BM_EarlierClientFirstFrame",
                                     [program = QString::fromLocal8Bit(earlier)](benchmark::State &state) {
                                         firstFrames(state, program, true);
                                     })
            ->UseManualTime()
            ->Iterations(10)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
