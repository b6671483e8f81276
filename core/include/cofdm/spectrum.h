#pragma once

#include <array>

#include "cofdm/controls.h"
#include "cofdm/simulator_state.h"
#include "cofdm/spectrum_sum.h"

namespace cofdm {

// Redraws the spectrum plot from scratch and sets the eight magnitude bars.
// workspace holds the tick's sums; ts and tg are the knob positions.
void SynthesiseSpectrum(const SimulatorState& state, double ts, double tg, IPlotChannel& plot,
                        IBarDisplay& bars, SpectrumSpan workspace);

// Carrier k (1..8) sits at trunc(k / (T*1e-6)) Hz.
void UpdateCarrierFrequencyReadouts(double ts, double tg,
                                    const std::array<IIntegerReadout*, kCarrierCount>& readouts);

} // namespace cofdm
