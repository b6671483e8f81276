#include "cofdm/spectrum_sum.h"

namespace cofdm {

void ComputeSpectrum(const CarrierValues& magnitudes, const CarrierValues& weights, double period,
                     SpectrumSpan sum) {
    ComputeSpectrumReference(magnitudes, weights, period, sum);
}

} // namespace cofdm
