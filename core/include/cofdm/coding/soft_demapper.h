#pragma once

// Max-log bit LLRs of a 16-point constellation (the link's Constellation), weighted by the
// carrier's state.
//
// Sign convention, shared with the decoder: LLR = ln P(b = 0 | r) / P(b = 1 | r),
// positive when 0 is the more likely.
//
// The carrier gives r = h x + n, n circular Gaussian with E|n|^2 = N (the
// noise variance over both dimensions). Then p(r | x) is proportional to
// exp(-|r - h x|^2 / N) = exp(-w |y - x|^2), with y = r / h the equalised point
// and w = |h|^2 / N the channel-state weight. With equally likely labels,
//   LLR = ln sum_{x: b=0} exp(-w |y - x|^2) - ln sum_{x: b=1} exp(-w |y - x|^2),
// and keeping the largest term of each sum (max-log) leaves
//   LLR ~= w (min_{x: b=1} |y - x|^2 - min_{x: b=0} |y - x|^2).
// The caller chooses N: the noise alone, or the noise plus the interference
// it knows of (treated as more Gaussian noise). A carrier with h = 0 carries
// nothing: w = 0 gives LLRs of 0, erasures, whatever y is.

#include <array>
#include <span>
#include <vector>

#include "cofdm/link/constellation.h"

namespace cofdm::coding {

// LLRs of the label's bits b0..b3 (b0 the label's most significant bit).
std::array<float, 4> demapMaxLog(const Constellation& constellation, ComplexPoint equalised,
                                 double weight);

// The same LLRs for many points at once, in single precision: the points'
// loops are innermost, so the compiler runs them in vector lanes (the coded
// sweep's demapping is most of its time otherwise, BM_CodedSweepPoint).
// Pinned to demapMaxLog by the tests.
class MaxLogDemapper {
public:
    explicit MaxLogDemapper(const Constellation& constellation);

    // llrs gets 4 values per point, b0 first; weights one per point.
    void demap(std::span<const ComplexPoint> points, std::span<const float> weights,
               std::span<float> llrs);

private:
    std::array<float, 16> re_{};
    std::array<float, 16> im_{};
    std::vector<float> yRe_, yIm_, nearest_; // nearest_: [bit][value][point]
};

} // namespace cofdm::coding
