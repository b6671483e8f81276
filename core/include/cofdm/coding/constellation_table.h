#pragma once

// A 16-point constellation as data: the point of each 4-bit label, the
// label's first bit (b0) being its most significant bit. The soft demapper
// and the theory read the mapping from here, whatever it is.

#include <array>

#include "cofdm/types.h"

namespace cofdm::coding {

struct ConstellationTable {
    std::array<ComplexPoint, 16> points; // [label]
};

// The panel's own mapping (levels ±0.3 and ±1, not Gray), read from the
// symbol mapper's patterns.
const ConstellationTable& panelConstellation();

// Textbook Gray 16-QAM: levels ±1, ±3 on each axis scaled by 1/sqrt(10) for a
// mean energy of 1; b0 b1 pick the real level and b2 b3 the imaginary one,
// 00, 01, 11, 10 from the lowest level to the highest.
const ConstellationTable& gray16QamConstellation();

} // namespace cofdm::coding
