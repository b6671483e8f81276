// The sweep's normal generator: the values of the Box-Muller transform, the
// same bits from the vector loops as from plain code, the Gaussian's tails.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "cofdm/normal_generator.h"

namespace cofdm {
namespace {

constexpr int kL = NormalGenerator::kLanes;

// What the transform should give, from the library's log, sqrt, cos and sin.
void referenceBoxMuller(std::uint64_t w1, std::uint64_t w2, double& first, double& second) {
    const double u1 = 1.0 - static_cast<double>(w1 >> 12) * 0x1p-52;
    const double angle = 2.0 * std::numbers::pi * static_cast<double>(w2 >> 12) * 0x1p-52;
    const double radius = std::sqrt(-2.0 * std::log(u1));
    first = radius * std::cos(angle);
    second = radius * std::sin(angle);
}

TEST(NormalGenerator, TransformGivesBoxMullersValues) {
    NormalGenerator words(3, 4);
    std::vector<std::uint64_t> w(4096);
    words.fillWords(w.data(), static_cast<int>(w.size()));
    // The extremes: u1 = 1 (radius 0), u1 = 2^-52 (radius 8.49), every quarter.
    w[0] = 0;
    w[2] = ~0ULL;
    for (std::size_t i = 0; i + 1 < w.size(); i += 2) {
        double a, b, ra, rb;
        boxMuller(w[i], w[i + 1], a, b);
        referenceBoxMuller(w[i], w[i + 1], ra, rb);
        EXPECT_NEAR(a, ra, 1e-9) << i;
        EXPECT_NEAR(b, rb, 1e-9) << i;
    }
}

// The vector loops (whichever unit this machine has) and the plain transform
// give the same bits: the noise does not depend on the machine.
TEST(NormalGenerator, VectorLoopsGiveThePlainTransformsBits) {
    NormalGenerator forWords(17, 9);
    NormalGenerator forNormals(17, 9);
    std::vector<std::uint64_t> w(2 * kL * 64);
    std::vector<double> z(w.size());
    forWords.fillWords(w.data(), static_cast<int>(w.size()));
    forNormals.fillNormals(z.data(), static_cast<int>(z.size()));
    for (std::size_t block = 0; block < w.size(); block += 2 * kL) {
        for (int lane = 0; lane < kL; ++lane) {
            double a, b;
            boxMuller(w[block + lane], w[block + kL + lane], a, b);
            ASSERT_EQ(a, z[block + lane]);
            ASSERT_EQ(b, z[block + kL + lane]);
        }
    }
}

TEST(NormalGenerator, StreamsDiffer) {
    std::vector<std::uint64_t> a(kL), b(kL), c(kL);
    NormalGenerator(1, 0).fillWords(a.data(), kL);
    NormalGenerator(1, 1).fillWords(b.data(), kL);
    NormalGenerator(2, 0).fillWords(c.data(), kL);
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    std::vector<std::uint64_t> again(kL);
    NormalGenerator(1, 0).fillWords(again.data(), kL);
    EXPECT_EQ(a, again);
}

// 2^24 values: mean, variance, and P(|z| > t) for t = 1 .. 5 within five
// standard deviations of the exact tail (at t = 5 about 10 values expected).
TEST(NormalGenerator, HasTheGaussiansMomentsAndTails) {
    NormalGenerator generator(5, 0);
    constexpr int kChunk = 1 << 14;
    constexpr int kChunks = 1 << 10;
    std::vector<double> z(kChunk);
    double sum = 0.0, squares = 0.0;
    std::array<double, 6> beyond{};
    for (int c = 0; c < kChunks; ++c) {
        generator.fillNormals(z.data(), kChunk);
        for (double v : z) {
            sum += v;
            squares += v * v;
            for (int t = 1; t <= 5; ++t) beyond[t] += std::fabs(v) > t ? 1.0 : 0.0;
        }
    }
    const double n = static_cast<double>(kChunk) * kChunks;
    EXPECT_NEAR(sum / n, 0.0, 5.0 / std::sqrt(n));
    EXPECT_NEAR(squares / n, 1.0, 5.0 * std::sqrt(2.0 / n));
    for (int t = 1; t <= 5; ++t) {
        const double p = std::erfc(t / std::sqrt(2.0));
        EXPECT_NEAR(beyond[t] / n, p, 5.0 * std::sqrt(p / n) + 1.0 / n) << "beyond " << t;
    }
}

} // namespace
} // namespace cofdm
