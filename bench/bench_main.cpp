// Entry of cofdm-bench. The widget and window benchmarks need an application
// object, with the panel's fonts, on the offscreen platform unless another is
// asked for.

#include <benchmark/benchmark.h>

#ifdef COFDM_BENCH_WITH_UI
#include "simulator_application.h"
#endif

int main(int argc, char** argv) {
#ifdef COFDM_BENCH_WITH_UI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    SimulatorApplication application(argc, argv);
    preparePanelApplication();
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
