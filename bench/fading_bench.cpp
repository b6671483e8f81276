#include <benchmark/benchmark.h>

#include <complex>
#include <vector>

#include "cofdm/channel/two_path_fading.h"

namespace cofdm::bench {
namespace {

// The gains of both paths for the µs of one symbol at the default timing
// (8 holds of 112 µs and a 28 µs guard), one µs at a time: each gain is 32
// sines and cosines.
void BM_FadingGainsDirect(benchmark::State& st) {
    const TwoPathFading channel(1, 0, 0.5, 20, 100.0);
    constexpr int kSymbolUs = 8 * 112 + 28;
    double t = 1.0e6;
    for (auto _ : st) {
        for (int i = 0; i < kSymbolUs; ++i) {
            const PathGains gains = channel.gainsAt(t + i);
            benchmark::DoNotOptimize(gains);
        }
        t += kSymbolUs;
    }
    st.SetItemsProcessed(st.iterations() * kSymbolUs);
}
BENCHMARK(BM_FadingGainsDirect)->Unit(benchmark::kMicrosecond);

// The same gains as runs of consecutive µs (Taylor polynomials per 64 µs).
void BM_FadingGainsRun(benchmark::State& st) {
    const TwoPathFading channel(1, 0, 0.5, 20, 100.0);
    constexpr int kSymbolUs = 8 * 112 + 28;
    std::vector<std::complex<double>> direct(kSymbolUs), echo(kSymbolUs);
    double t = 1.0e6;
    for (auto _ : st) {
        channel.gainsFrom(t, direct, echo);
        benchmark::DoNotOptimize(direct.data());
        benchmark::DoNotOptimize(echo.data());
        benchmark::ClobberMemory();
        t += kSymbolUs;
    }
    st.SetItemsProcessed(st.iterations() * kSymbolUs);
}
BENCHMARK(BM_FadingGainsRun)->Unit(benchmark::kMicrosecond);

// Drawing a block's channel: two paths of 32 angles and weights.
void BM_FadingRealisation(benchmark::State& st) {
    std::uint64_t stream = 0;
    for (auto _ : st) {
        const TwoPathFading channel(1, stream++, 0.5, 20, 100.0);
        benchmark::DoNotOptimize(channel);
    }
}
BENCHMARK(BM_FadingRealisation);

} // namespace
} // namespace cofdm::bench
