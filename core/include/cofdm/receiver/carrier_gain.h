#pragma once

// Receiver stage 4: the gain each carrier sees, as the receiver knows it.
//
// The link is linear: carrier k's FFT value is a sum over the eight points of
// the current symbol and of the previous one. The coefficient of carrier k's
// own current point is its gain; the rest is interference. With a cyclic
// prefix that covers the echo the gain is the circular response H_k and there
// is no interference; otherwise the gain is smaller than H_k suggests (part of
// the echo falls on the guard or comes from the previous symbol). Today the
// gains come from the channel's settings; a pilot-based estimate can take
// their place.

#include <array>

#include "cofdm/types.h"

namespace cofdm {

// Below this magnitude a carrier sits in a notch: dividing by it would only
// blow up the noise (or give NaN), so the equaliser leaves it as it is.
inline constexpr double kNotchMagnitude = 1e-9;

struct CarrierGain {
    ComplexPoint gain{1.0, 0.0};
    bool notch = false;

    static CarrierGain of(ComplexPoint gain) { return {gain, abs(gain) < kNotchMagnitude}; }
};

using CarrierGains = std::array<CarrierGain, kCarrierCount>;

inline CarrierGains unitGains() {
    return CarrierGains{};
}

} // namespace cofdm
