#include <benchmark/benchmark.h>

#include "cofdm/sweep/sweep_link.h"
#include "cofdm/sweep/sweep_point.h"

namespace cofdm::bench {
namespace {

// The whole coded job of one sweep point on one thread, the way cofdm-ber
// runs it: information bits, encoding, interleaving, mapping, the channel's
// linear map and noise, soft demapping with the channel-state weights,
// deinterleaving and Viterbi decoding, counting. Rate 1/2, Gray 16-QAM, no
// echo, at Eb/N0 = range(0) / 10 dB; items_per_second = information bits a
// second, and the counters give the BER it measured.
void BM_CodedSweepPoint(benchmark::State& st) {
    BerSweepSettings settings;
    settings.axis = SweepAxis::EbN0;
    settings.link.code = coding::CodeRate::R1_2;
    settings.link.constellation = LinkConstellation::Gray;
    settings.errorsPerPoint = INT64_MAX;
    settings.maxBitsPerPoint = INT64_MAX;
    const double ebN0Db = static_cast<double>(st.range(0)) / 10.0;
    settings.snrMinDb = settings.snrMaxDb = ebN0Db;
    const SweepPoint point(settings, sweepLinkOperator(settings), ebN0Db);
    ChainCounts total;
    std::int64_t block = 0;
    for (auto _ : st) {
        total += point.runBlock(block++, INT64_MAX);
        benchmark::DoNotOptimize(total.bitErrors);
    }
    st.SetItemsProcessed(total.bits);
    st.counters["ber"] = static_cast<double>(total.bitErrors) / static_cast<double>(total.bits);
    st.counters["info_bits"] = static_cast<double>(total.bits);
}
BENCHMARK(BM_CodedSweepPoint)
    ->Arg(40)
    ->Arg(70)
    ->ArgName("ebn0_x10")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace
} // namespace cofdm::bench
