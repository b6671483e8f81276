#pragma once

// Receiver stage 7: bit and symbol errors and the error-vector energy, summed
// over the carrier-symbols counted since the last reset.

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
    double referenceEnergy = 0.0; // the constellation's mean energy per symbol counted

    // One carrier-symbol: `bitErrors` wrong bits out of bitsPerSymbol, the
    // equalised value against the point sent, and the constellation's mean
    // point energy the error vector is measured against.
    void count(int carrier, int bitsPerSymbol, int bitErrorsOfSymbol, ComplexPoint received,
               ComplexPoint sent, double meanPointEnergy);

    // 0 while nothing has been counted.
    double bitErrorRate() const;
    double symbolErrorRate() const;
    // rms error vector over the constellation's rms, in percent: the same
    // noise gives the same EVM whatever is sent. 0 while nothing has been counted.
    double evmPercent() const;
};

} // namespace cofdm
