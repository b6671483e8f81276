#include <gtest/gtest.h>

#include <cmath>

#include "distance_spectrum.h"

namespace cofdm::coding::test {
namespace {

// The walk finds the code's free distance, 10; both generators have odd
// weight, so every code word has even weight; and the union bound at
// rate 1/2 comes out at the textbook values, 1.87e-5 at Eb/N0 4 dB and
// 3.03e-6 at 4.5 dB (summed to d = 26).
TEST(DistanceSpectrum, FreeDistanceParityAndUnionBound) {
    const DistanceSpectrum s = walkTrellis(26);
    int freeDistance = 0;
    for (std::size_t d = 0; d < s.paths.size() && freeDistance == 0; ++d)
        if (s.paths[d] > 0.0) freeDistance = static_cast<int>(d);
    EXPECT_EQ(freeDistance, 10);
    for (std::size_t d = 1; d < s.paths.size(); d += 2)
        EXPECT_EQ(s.paths[d], 0.0) << "odd weight " << d;
    const double rate = 0.5;
    EXPECT_NEAR(unionBoundBer(s, rate * std::pow(10.0, 0.40)), 1.87e-5, 0.01e-5);
    EXPECT_NEAR(unionBoundBer(s, rate * std::pow(10.0, 0.45)), 3.03e-6, 0.01e-6);
}

} // namespace
} // namespace cofdm::coding::test
