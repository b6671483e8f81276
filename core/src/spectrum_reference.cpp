/*
 * Computes each carrier's magnitude from its constellation point, and the reference spectrum: at
 * every whole frequency from 1 to 13999, the weighted sum of all carriers' sinc lobes.
 */
#include <cmath>

#include "cofdm/spectrum_sum.h"
#include "sinc_lobe.h"

namespace cofdm {

CarrierValues CarrierMagnitudes(const std::array<ComplexPoint, kCarrierCount>& constellation) {
    CarrierValues magnitudes{};
    for (int k = 0; k < kCarrierCount; ++k) {
        const ComplexPoint p = constellation[k];
        magnitudes[k] = std::sqrt(p.re * p.re + p.im * p.im);
    }
    return magnitudes;
}

void ComputeSpectrumReference(const CarrierValues& magnitudes, const CarrierValues& weights,
                              double period, SpectrumSpan sum) {
    int index = 0;
    // f steps through whole numbers below 14000, writing 13999 points, so sum must hold at least
    // that many.
    for (double f = 1.0; f < 14000.0; f = f + 1.0) {
        CarrierValues lobe{};
        for (int k = 0; k < kCarrierCount; ++k) {
            const double fk = (k + 1) / (period * 1e-6);
            lobe[k] = detail::SincLobe(f, fk, 3.14 * period * 1e-6, magnitudes[k] * 0.5);
        }
        double total = 0.0;
        for (int k = 0; k < kCarrierCount; ++k)
            total = weights[k] * lobe[k] + total;
        sum[index++] = total;
    }
}

} // namespace cofdm
