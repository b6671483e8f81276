#pragma once

// Ticks for the channel and receiver tests, built the way the panel builds
// them: points from the mapper's table, time samples from its inverse FFT.

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "cofdm/fft.h"
#include "cofdm/link/link_model.h"
#include "cofdm/transmitter/symbol_mapper.h"

namespace cofdm::test {

inline TransmittedTick tickOfPatterns(const std::array<BitString, kCarrierCount>& patterns) {
    TransmittedTick tick;
    for (int k = 0; k < kCarrierCount; ++k)
        tick.points[k] = PatternPoint(patterns[k]).value();
    InverseFft(kCarrierCount, tick.timeSamples.data(), tick.points.data());
    return tick;
}

// Eight patterns drawn evenly from the sixteen.
inline TransmittedTick randomTick(std::mt19937& engine) {
    std::uniform_int_distribution<int> nibble(0, 15);
    std::array<BitString, kCarrierCount> patterns;
    for (BitString& pattern : patterns)
        pattern = NibbleToBitString(nibble(engine));
    return tickOfPatterns(patterns);
}

// The textbook response of the echo for a cyclic prefix that covers it: the
// echo delayed by d = q hold + rho µs, once averaged over each hold, is a
// two-tap circular filter on the eight samples,
//   H_k = 1 + g e^(-2 pi i k q / 8) ((hold - rho) / hold + rho / hold e^(-2 pi i k / 8)).
inline std::array<ComplexPoint, kCarrierCount> circularResponse(int delayUs, double gain,
                                                                SymbolTiming timing) {
    const int hold = timing.holdUs;
    const int q = delayUs / hold;
    const int rho = delayUs % hold;
    std::array<ComplexPoint, kCarrierCount> response{};
    for (int k = 0; k < kCarrierCount; ++k) {
        const double step = -2.0 * std::numbers::pi * k / kCarrierCount;
        const ComplexPoint spread = ComplexPoint{static_cast<double>(hold - rho) / hold, 0.0} +
                                    (static_cast<double>(rho) / hold) * polar(1.0, step);
        response[k] = ComplexPoint{1.0, 0.0} + gain * (polar(1.0, step * q) * spread);
    }
    return response;
}

inline double distance(ComplexPoint a, ComplexPoint b) {
    return std::hypot(a.re - b.re, a.im - b.im);
}

} // namespace cofdm::test
