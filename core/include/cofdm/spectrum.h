#pragma once

#include <array>

#include "cofdm/simulator_state.h"
#include "cofdm/spectrum_sum.h"

namespace cofdm {

// The whole spectrum curve into `curve` and the eight magnitude bar levels
// into `bars`; ts and tg are the knob positions. `lobes` keeps what the next
// tick at the same Ts + Tg can reuse.
void SynthesiseSpectrum(const SimulatorState& state, double ts, double tg, SpectrumLobes& lobes,
                        SpectrumSpan curve, std::array<int, kCarrierCount>& bars);

// Carrier k (1..8) sits at trunc(k / (T*1e-6)) Hz; carrier 1 first.
std::array<int, kCarrierCount> UpdateCarrierFrequencyReadouts(double ts, double tg);

} // namespace cofdm
