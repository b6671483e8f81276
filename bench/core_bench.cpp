/*
 * Times the simulation core's per-tick work on one thread, with no widgets involved: a whole tick
 * that yields a frame, the spectrum synthesis next to its point-by-point reference, and an
 * eight-point inverse FFT. Each loop hands its outputs to DoNotOptimize, and the spectrum loops
 * also call ClobberMemory. Without these, the compiler could drop work whose results nothing
 * reads.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "cofdm/fft.h"
#include "cofdm/simulator.h"
#include "cofdm/spectrum.h"

namespace cofdm::bench {
namespace {

// One random-source tick at the default knobs, frame and all.
void BM_CoreTick(benchmark::State& st) {
    // The simulator lives across iterations, so each call is the next tick of the same run rather
    // than a fresh start.
    Simulator simulator;
    const TickInputs inputs;
    for (auto _ : st) {
        Frame frame = simulator.calculsequence(inputs);
        benchmark::DoNotOptimize(frame.spectrum.data());
    }
}
BENCHMARK(BM_CoreTick)->Unit(benchmark::kMicrosecond);

// Spectrum sums and bars of one tick, every carrier at "1101".
void BM_Spectrum(benchmark::State& st) {
    SimulatorState state;
    state.constellation.fill({1.0, 0.3});
    state.carrierWeights.fill(1.0);
    std::vector<double> curve(kSpectrumPointCount);
    std::array<int, kCarrierCount> bars{};
    SpectrumLobes lobes; // as in a tick: kept while Ts + Tg stays
    for (auto _ : st) {
        // Ts 896 and Tg 28 never change between iterations, so the lobes built on the first call
        // are reused by every later one.
        SynthesiseSpectrum(state, 896, 28, lobes, SpectrumSpan(curve.data(), kSpectrumPointCount), bars);
        benchmark::DoNotOptimize(curve.data());
        benchmark::DoNotOptimize(bars.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Spectrum)->Unit(benchmark::kMicrosecond);

// The plain point-by-point sums, for comparison.
void BM_SpectrumReference(benchmark::State& st) {
    CarrierValues magnitudes;
    magnitudes.fill(1.0440306508910551);
    CarrierValues weights;
    weights.fill(1.0);
    std::vector<double> sum(kSpectrumPointCount);
    for (auto _ : st) {
        // The single timing argument here is 924, the sum of the 896 and 28 given to
        // SynthesiseSpectrum above. Both benchmarks fill kSpectrumPointCount points.
        ComputeSpectrumReference(magnitudes, weights, 924,
                                 SpectrumSpan(sum.data(), kSpectrumPointCount));
        benchmark::DoNotOptimize(sum.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SpectrumReference)->Unit(benchmark::kMicrosecond);

void BM_InverseFft(benchmark::State& st) {
    std::array<ComplexPoint, 8> in{{{-0.3, 0.3},
                                    {0.3, -0.3},
                                    {-1, 1},
                                    {0.3, -1},
                                    {-1, -1},
                                    {1, 0.3},
                                    {-0.3, -1},
                                    {-0.3, -0.3}}};
    std::array<ComplexPoint, 8> out{};
    for (auto _ : st) {
        // Passing the constant input through DoNotOptimize on every iteration stops the compiler
        // from folding the transform at compile time.
        benchmark::DoNotOptimize(in.data());
        InverseFft(8, out.data(), in.data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_InverseFft);

} // namespace
} // namespace cofdm::bench
