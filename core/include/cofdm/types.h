#pragma once

#include <string>

namespace cofdm {

// A constellation point or a time sample: real part, then imaginary part.
struct ComplexPoint {
    double re = 0.0;
    double im = 0.0;
};

// Four characters "0"/"1" naming a 16-QAM symbol, most significant bit first.
// In the constant mode it holds whatever the operator typed into the selector.
using BitString = std::string;

inline constexpr int kCarrierCount = 8;

} // namespace cofdm
