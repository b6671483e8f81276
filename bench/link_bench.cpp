#include <benchmark/benchmark.h>

#include <array>

#include "cofdm/fft.h"
#include "cofdm/link/link_model.h"
#include "cofdm/transmitter/symbol_mapper.h"

namespace cofdm::bench {
namespace {

// One tick through the channel and the receiver at the default knobs (924 µs
// a symbol): echo, noise on every µs, demodulation, decisions and counts.
void BM_LinkModelTick(benchmark::State& st) {
    LinkSettings settings;
    settings.noiseOn = st.range(0) != 0;
    settings.snrDb = 10.0;
    settings.echoDelayUs = 20;
    settings.echoGain = 0.5;
    settings.guardFill = GuardFill::CyclicPrefix;
    LinkModel model(settings);
    TransmittedTick tick;
    for (int k = 0; k < kCarrierCount; ++k)
        tick.points[k] = PatternPoint(NibbleToBitString(k * 2 + 1)).value();
    InverseFft(kCarrierCount, tick.timeSamples.data(), tick.points.data());
    const SymbolTiming timing = symbolTimingFromKnobs(896.0, 28.0);
    for (auto _ : st) {
        const TickReception reception = model.receive(tick, timing);
        benchmark::DoNotOptimize(reception.carriers[0].received);
    }
}
BENCHMARK(BM_LinkModelTick)->Arg(0)->Arg(1)->ArgName("noise")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace cofdm::bench
