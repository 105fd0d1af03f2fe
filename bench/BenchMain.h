#pragma once

// How the benchmarks that need a GUI application start.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/foundation/Clock.h"

namespace benchsupport {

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
