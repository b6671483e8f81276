#include "cofdm/spectrum.h"

#include "cofdm/truncate.h"

namespace cofdm {

void SynthesiseSpectrum(const SimulatorState& state, double ts, double tg, IPlotChannel& plot,
                        IBarDisplay& bars, SpectrumSpan workspace) {
    const CarrierValues magnitudes = CarrierMagnitudes(state.constellation);
    const double period = ts + tg;
    plot.Clear();
    // The bars depend on the magnitudes only, so they are set once per tick,
    // where the first frequency point would set them.
    for (int k = 0; k < kCarrierCount; ++k) {
        bars.GetItem(k).SetPosition(TruncToInt32(magnitudes[k] * 100));
    }
    ComputeSpectrum(magnitudes, state.carrierWeights, period, workspace);
    for (int i = 0; i < kSpectrumPointCount; ++i)
        plot.AddXY(i + 1, workspace[i]);
}

void UpdateCarrierFrequencyReadouts(double ts, double tg,
                                    const std::array<IIntegerReadout*, kCarrierCount>& readouts) {
    const double period = ts + tg;
    for (int k = 1; k <= kCarrierCount; ++k) {
        readouts[k - 1]->SetValue(TruncToInt32(k / (period * 1e-6)));
    }
}

} // namespace cofdm
