#pragma once

// How the benchmarks that need a GUI application start.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <time.h>

#include "platform/foundation/Clock.h"

namespace benchsupport {

// The CPU time the main thread spends in a part of each iteration, as the benchmark's own CPU column
// counts the whole iteration: what that part costs the thread that draws the frames, apart from the
// test store's and the network's threads of the same process. Reported per iteration, in ms.
class MainThreadCpu {
public:
    void start() { m_started = now(); }
    void stop() { m_total += now() - m_started; }
    void report(benchmark::State &state, const char *counter) const
    {
        state.counters[counter] = state.iterations() ? double(m_total) / double(state.iterations()) / 1e6 : 0;
    }

private:
    static qint64 now()
    {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
    }

    qint64 m_started = 0;
    qint64 m_total = 0;
};

// Runs the registered benchmarks headless, on the manual clock.
inline int runBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::Clock::shared().setManual(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport
