/*
 * Produces the per-carrier bar levels, the summed sinc spectrum curve for a tick, and the
 * frequency readout of each carrier.
 */
#include "cofdm/spectrum.h"

#include "cofdm/truncate.h"

namespace cofdm {

void SynthesiseSpectrum(const SimulatorState& state, double ts, double tg, SpectrumLobes& lobes,
                        SpectrumSpan curve, std::array<int, kCarrierCount>& bars) {
    const CarrierValues magnitudes = CarrierMagnitudes(state.constellation);
    const double period = ts + tg;
    // The bars depend on the magnitudes only, so they are set once per tick.
    for (int k = 0; k < kCarrierCount; ++k)
        bars[k] = TruncToInt32(magnitudes[k] * 100);
    // Lobes kept in the passed SpectrumLobes depend only on the period, so they are reused for as
    // long as Ts + Tg does not change.
    lobes.Sum(magnitudes, state.carrierWeights, period, curve);
}

std::array<int, kCarrierCount> UpdateCarrierFrequencyReadouts(double ts, double tg) {
    const double period = ts + tg;
    std::array<int, kCarrierCount> frequencies{};
    for (int k = 1; k <= kCarrierCount; ++k)
        frequencies[k - 1] = TruncToInt32(k / (period * 1e-6));
    return frequencies;
}

} // namespace cofdm
