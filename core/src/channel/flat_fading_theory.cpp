/*
 * Averages a noise-only error-rate curve over Rayleigh fading by summing over the log of the
 * instantaneous Es/N0's ratio to its mean.
 */
#include "cofdm/channel/flat_fading_theory.h"

#include <cmath>
#include <numbers>

namespace cofdm {

double flatRayleighErrorRate(const NoiseOnlyErrorRate& noiseOnly, double meanEsN0Db) {
    constexpr double kStep = 0.1;
    constexpr int kFirst = -460; // v = -46
    constexpr int kLast = 40;    // v = 4
    // 10 log10(e^v) dB
    constexpr double kDbPerNeper = 10.0 / std::numbers::ln10;
    double sum = 0.0;
    for (int i = kFirst; i <= kLast; ++i) {
        const double v = i * kStep;
        // With v the log of an exponential ratio of mean 1, its density in v is exp(v - e^v). The
        // sum is a rectangle rule of step 0.1.
        sum += noiseOnly(meanEsN0Db + kDbPerNeper * v) * std::exp(v - std::exp(v));
    }
    return sum * kStep;
}

} // namespace cofdm
