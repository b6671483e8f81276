#pragma once

#include <cstdint>
#include <limits>

namespace cofdm {

// Drops the fraction (toward zero). Values beyond the 32-bit range saturate and
// NaN gives 0, so that no input can make the conversion undefined.
constexpr std::int32_t TruncToInt32(double value) {
    constexpr double kLimit = 2147483648.0; // 2^31
    if (value != value) return 0;
    if (value >= kLimit) return std::numeric_limits<std::int32_t>::max();
    if (value <= -kLimit - 1.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace cofdm
