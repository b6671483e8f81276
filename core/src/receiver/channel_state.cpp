/*
 * Computes the receiver's per-carrier weights as the inverse of the noise variance, optionally
 * plus the leakage power that the other active carriers couple in from the current and previous
 * symbol.
 */
#include "cofdm/receiver/channel_state.h"

#include <algorithm>

namespace cofdm {

namespace {

double power(ComplexPoint z) {
    return z.re * z.re + z.im * z.im;
}

} // namespace

double interferencePerUnitEnergy(const LinkOperator& link, int carrier) {
    double sum = 0.0;
    for (int j = 0; j < kCarrierCount; ++j) {
        if (!link.carriersOn[j]) continue;
        // A carrier's own current-symbol coupling is its wanted signal, not interference, while
        // previous-symbol coupling counts for every active carrier, itself included.
        if (j != carrier) sum += power(link.current[carrier][j]);
        sum += power(link.previous[carrier][j]);
    }
    return sum;
}

std::array<double, kCarrierCount> channelStateWeights(const LinkOperator& link,
                                                      const CarrierGains& gains,
                                                      double noiseVariance, double meanEnergy,
                                                      StateWeight kind) {
    std::array<double, kCarrierCount> weights{};
    // The floor caps each weight at 1e6 / meanEnergy when the variance is tiny.
    const double floor = 1e-6 * meanEnergy;
    for (int k = 0; k < kCarrierCount; ++k) {
        // Carriers that are off or notched keep a weight of 0.
        if (!link.carriersOn[k] || gains[k].notch) continue;
        double variance = noiseVariance * link.noiseScale[k] * link.noiseScale[k];
        if (kind == StateWeight::NoiseAndInterference)
            variance += meanEnergy * interferencePerUnitEnergy(link, k);
        weights[k] = 1.0 / std::max(variance, floor);
    }
    return weights;
}

} // namespace cofdm
