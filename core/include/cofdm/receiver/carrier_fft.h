#pragma once

// Receiver stage 3: the forward 8-point FFT of the averaged samples, the
// inverse of the panel's transform: carrier k's value in bin k.

#include <array>

#include "cofdm/fft.h"
#include "cofdm/types.h"

namespace cofdm {

inline std::array<ComplexPoint, kCarrierCount>
carrierValues(const std::array<ComplexPoint, kCarrierCount>& samples) {
    std::array<ComplexPoint, kCarrierCount> values{};
    Fft(kCarrierCount, samples.data(), values.data());
    return values;
}

} // namespace cofdm
