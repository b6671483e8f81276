#pragma once

// The receiver's steps, with perfect timing: from the received symbol back to
// points, decisions and patterns.

#include <array>
#include <optional>
#include <vector>

#include "cofdm/link/link_settings.h"
#include "cofdm/types.h"

namespace cofdm {

// Drops the guard, averages each of the eight holds and applies the forward
// 8-point FFT, the inverse of the panel's transform: a clean line gives back
// the points that were sent.
std::array<ComplexPoint, kCarrierCount> demodulate(const std::vector<ComplexPoint>& received,
                                                   SymbolTiming timing);

// The nearest of the levels -1, -0.3, 0.3, 1 (boundaries at -0.65, 0, 0.65;
// a value on a boundary goes to the level above it; NaN goes to -1).
double nearestLevel(double value);

// The constellation point nearest to `point`, axis by axis.
ComplexPoint decidedPoint(ComplexPoint point);

// The panel's pattern of a constellation point, or nothing when the point is
// not exactly one of the sixteen.
std::optional<BitString> patternOfPoint(ComplexPoint point);

// Number of positions where two four-character patterns differ.
int bitDifferences(const BitString& a, const BitString& b);

} // namespace cofdm
