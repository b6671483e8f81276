#include <benchmark/benchmark.h>

#include "cofdm/sweep/ber_sweep.h"
#include "cofdm/sweep/fast_link_chain.h"
#include "cofdm/sweep/sweep_link.h"

namespace cofdm::bench {
namespace {

// One thread through the whole sweep chain at 10 dB, no echo: patterns,
// points, channel and receiver, noise, decisions, counting.
void BM_ReceiverChain(benchmark::State& st) {
    const FastLinkChain chain(sweepLinkOperator(BerSweepSettings{}), 10.0);
    constexpr std::int64_t kSymbols = 16384;
    std::uint64_t stream = 0;
    std::int64_t errors = 0;
    for (auto _ : st) {
        const ChainCounts counts = chain.run({1, stream++}, kSymbols, INT64_MAX);
        errors += counts.bitErrors;
        benchmark::DoNotOptimize(errors);
    }
    st.SetItemsProcessed(st.iterations() * kSymbols * kCarrierCount);
}
BENCHMARK(BM_ReceiverChain)->Unit(benchmark::kMillisecond);

// The default sweep (0 to 20 dB, 100 errors or 1e7 bits a point) on every core.
void BM_BerSweep(benchmark::State& st) {
    const BerSweep sweep{BerSweepSettings{}};
    for (auto _ : st) {
        const auto points = sweep.run();
        benchmark::DoNotOptimize(points.data());
    }
}
BENCHMARK(BM_BerSweep)->Unit(benchmark::kMillisecond)->UseRealTime();

// How the sweep scales with its workers: one point at 10 dB run to 1e8 bits
// (763 blocks), on 1 and 2 workers; items_per_second = carrier-symbols / s.
void BM_SweepWorkers(benchmark::State& st) {
    BerSweepSettings settings;
    settings.snrMinDb = settings.snrMaxDb = 10.0;
    settings.errorsPerPoint = INT64_MAX;
    settings.maxBitsPerPoint = 100'000'000;
    settings.threads = static_cast<int>(st.range(0));
    const BerSweep sweep{settings};
    for (auto _ : st) {
        const auto points = sweep.run();
        benchmark::DoNotOptimize(points.data());
    }
    st.SetItemsProcessed(st.iterations() * settings.maxBitsPerPoint / 4);
}
BENCHMARK(BM_SweepWorkers)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace cofdm::bench
