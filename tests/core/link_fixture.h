#pragma once

// Ticks for the channel and receiver tests, built the way the panel builds
// them: points from the mapper's table, time samples from its inverse FFT.

#include <array>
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

inline double distance(ComplexPoint a, ComplexPoint b) {
    return std::hypot(a.re - b.re, a.im - b.im);
}

} // namespace cofdm::test
