#pragma once

// Bit and symbol error counts and the error-vector energy, summed over the
// carriers that took part since the last reset.

#include <array>
#include <cstdint>

#include "cofdm/types.h"

namespace cofdm {

struct ErrorCounters {
    std::int64_t bits = 0;
    std::int64_t bitErrors = 0;
    std::int64_t symbols = 0;
    std::int64_t symbolErrors = 0;
    std::array<std::int64_t, kCarrierCount> carrierBitErrors{};
    double errorEnergy = 0.0;     // sum of |received - sent|^2
    double referenceEnergy = 0.0; // sum of |sent|^2

    // 0 while nothing has been counted.
    double bitErrorRate() const;
    double symbolErrorRate() const;
    // rms error vector over rms reference, in percent; 0 while nothing has been counted.
    double evmPercent() const;
};

} // namespace cofdm
