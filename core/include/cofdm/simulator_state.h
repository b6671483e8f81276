#pragma once

#include <array>
#include <cstdint>

#include "cofdm/types.h"

namespace cofdm {

inline constexpr int kRandomWordCount = 6;

// Everything the simulator remembers between ticks. Default-constructed it is
// all zeros and empty texts; Simulator's constructor then fills in the tables.
struct SimulatorState {
    std::int32_t wordA = 0; // carriers 1 to 4, lowest nibble first
    std::int32_t wordB = 0; // carriers 5 to 8, lowest nibble first
    std::array<ComplexPoint, kCarrierCount> constellation{};
    std::array<ComplexPoint, kCarrierCount> timeSamples{};
    double symbolRate = 0.0;
    std::int32_t samplesPerOutput = 0;
    std::int32_t traceX = 0;
    std::int32_t segmentEnd = 0;
    std::array<std::int32_t, kRandomWordCount> randomWordsA{};
    std::array<std::int32_t, kRandomWordCount> randomWordsB{};
    std::int32_t randomIndex = 0;
    bool constantSourcePrimed = false;
    std::array<BitString, kCarrierCount> bitStrings{};
    std::array<double, kCarrierCount> carrierWeights{};
};

} // namespace cofdm
