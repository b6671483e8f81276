/*
 * Checks the transforms in cofdm/fft.h. Small closed-form cases at sizes 8 and 2 pin down that
 * InverseFft uses the positive exponent and divides by n, and a fixed symbol checks known samples.
 * Then every power of two from 2 to 1024 compares Fft and InverseFft with a direct DFT summed in
 * long double. InverseFft takes the output before the input; Fft takes the input before the
 * output.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cofdm/fft.h"

namespace cofdm {
namespace {

using Points8 = std::array<ComplexPoint, 8>;

Points8 Inverse8(const Points8& in) {
    Points8 out{};
    InverseFft(8, out.data(), in.data());
    return out;
}

TEST(InverseFft, EqualInputsGiveOnlyTheFirstSample) {
    // At m = 0 the eight terms add to 8c, which the scaling brings back to c. At other m the eight
    // turns around the circle cancel, leaving only rounding.
    for (ComplexPoint c :
         {ComplexPoint{-0.3, -0.3}, ComplexPoint{1.0, 0.3}, ComplexPoint{0.3, -1.0}}) {
        Points8 in;
        in.fill(c);
        const Points8 out = Inverse8(in);
        EXPECT_DOUBLE_EQ(out[0].re, c.re);
        EXPECT_DOUBLE_EQ(out[0].im, c.im);
        for (int m = 1; m < 8; ++m) {
            EXPECT_NEAR(out[m].re, 0.0, 1e-16) << "m " << m;
            EXPECT_NEAR(out[m].im, 0.0, 1e-16) << "m " << m;
        }
    }
}

TEST(InverseFft, ImpulseAtZeroSpreadsEvenly) {
    Points8 in{};
    in[0] = {1.0, 0.0};
    for (const ComplexPoint& p : Inverse8(in)) {
        // One nonzero input divided by 8 gives exactly 0.125 at every sample, so an exact
        // comparison holds.
        EXPECT_EQ(p.re, 0.125);
        EXPECT_EQ(p.im, 0.0);
    }
}

TEST(InverseFft, ImpulseAtOneTurnsForward) {
    Points8 in{};
    in[1] = {1.0, 0.0};
    const Points8 out = Inverse8(in);
    for (int m = 0; m < 8; ++m) {
        // Positive angle: sample m is e^(+2πim/8) / 8.
        const double angle = 2.0 * std::numbers::pi * m / 8.0;
        EXPECT_NEAR(out[m].re, std::cos(angle) / 8.0, 1e-16) << "m " << m;
        EXPECT_NEAR(out[m].im, std::sin(angle) / 8.0, 1e-16) << "m " << m;
    }
    // cos(π/4) / 8 = 0.70711 / 8 ≈ 0.0883883, and the same for sin.
    EXPECT_NEAR(out[1].re, 0.0883883476, 1e-10);
    EXPECT_NEAR(out[1].im, 0.0883883476, 1e-10);
    EXPECT_NEAR(out[2].re, 0.0, 1e-16);
    // At angle π/2, sin is exactly 1, giving exactly 0.125; at m = 4 the angle is π and cos gives
    // -1.
    EXPECT_EQ(out[2].im, 0.125);
    EXPECT_EQ(out[4].re, -0.125);
    EXPECT_NEAR(out[4].im, 0.0, 1e-16);
}

TEST(InverseFft, TwoPointsAreHalfSumAndHalfDifference) {
    const std::array<ComplexPoint, 2> in{{{1.0, -0.3}, {0.3, 1.0}}};
    std::array<ComplexPoint, 2> out{};
    InverseFft(2, out.data(), in.data());
    // With n = 2 the twiddles are +1 and -1, so the outputs are the halved sum and difference. The
    // real parts here are 0.65 and 0.35.
    EXPECT_EQ(out[0].re, (1.0 + 0.3) / 2);
    EXPECT_EQ(out[0].im, (-0.3 + 1.0) / 2);
    EXPECT_EQ(out[1].re, (1.0 - 0.3) / 2);
    EXPECT_EQ(out[1].im, (-0.3 - 1.0) / 2);
}

TEST(InverseFft, FirstRandomSymbolGivesKnownSamples) {
    const Points8 in{{{-0.3, 0.3},
                      {0.3, -0.3},
                      {-1, 1},
                      {0.3, -1},
                      {-1, -1},
                      {1, 0.3},
                      {-0.3, -1},
                      {-0.3, -0.3}}};
    // Sample 0 is the mean of the inputs: the real parts sum to -1.3, and -1.3 / 8 = -0.1625. The
    // values carry seven decimals, hence the 5e-8 tolerance.
    const double expected[8] = {-0.1625, -0.1625, -0.1625, 0.5673097,
                                -0.4875, -0.1625, 0.1625,  0.1076903};
    const Points8 out = Inverse8(in);
    for (int m = 0; m < 8; ++m)
        EXPECT_NEAR(out[m].re, expected[m], 5e-8) << "m " << m;
}

// Against a direct DFT in long double, for every size the transform supports.
class FftAgainstDirectDft : public ::testing::TestWithParam<int> {};

// The signal depends only on k, so it is the same on every run, and each size's input begins with
// the smaller sizes' inputs.
std::vector<ComplexPoint> TestSignal(int n) {
    std::vector<ComplexPoint> in(n);
    for (int k = 0; k < n; ++k) {
        in[k] = {std::sin(0.37 * k + 0.1) + 0.25 * (k % 3), std::cos(1.3 * k) - 0.5 * (k % 5 == 0)};
    }
    return in;
}

// Sign -1 gives the forward transform and +1 the inverse; neither is scaled.
std::vector<ComplexPoint> DirectDft(const std::vector<ComplexPoint>& in, int sign) {
    const int n = static_cast<int>(in.size());
    const long double twoPi = 6.283185307179586476925286766559L;
    std::vector<ComplexPoint> out(n);
    for (int m = 0; m < n; ++m) {
        long double re = 0, im = 0;
        for (int k = 0; k < n; ++k) {
            // Reducing k times m modulo n first keeps the angle below 2π, so cos and sin get small
            // arguments even at n = 1024.
            const long double angle = sign * twoPi * ((static_cast<long long>(k) * m) % n) / n;
            const long double c = std::cos(angle), s = std::sin(angle);
            re += in[k].re * c - in[k].im * s;
            im += in[k].re * s + in[k].im * c;
        }
        out[m] = {static_cast<double>(re), static_cast<double>(im)};
    }
    return out;
}

TEST_P(FftAgainstDirectDft, ForwardAndInverseAgree) {
    const int n = GetParam();
    const std::vector<ComplexPoint> in = TestSignal(n);
    std::vector<ComplexPoint> forward(n), inverse(n);
    Fft(n, in.data(), forward.data());
    InverseFft(n, inverse.data(), in.data());

    const std::vector<ComplexPoint> expectedForward = DirectDft(in, -1);
    const std::vector<ComplexPoint> expectedInverse = DirectDft(in, +1);
    // Rounding grows with log2(n) and with the size of the sums (about sqrt(n)).
    const double tolerance = 1e-15 * std::sqrt(double(n)) * std::log2(double(n)) * 4;
    for (int m = 0; m < n; ++m) {
        ASSERT_NEAR(forward[m].re, expectedForward[m].re, tolerance) << "forward m " << m;
        ASSERT_NEAR(forward[m].im, expectedForward[m].im, tolerance) << "forward m " << m;
        // The direct sum is unscaled, so the expected inverse and its tolerance are both divided
        // by n.
        ASSERT_NEAR(inverse[m].re, expectedInverse[m].re / n, tolerance / n) << "inverse m " << m;
        ASSERT_NEAR(inverse[m].im, expectedInverse[m].im / n, tolerance / n) << "inverse m " << m;
    }
}

INSTANTIATE_TEST_SUITE_P(PowersOfTwo, FftAgainstDirectDft,
                         ::testing::Values(2, 4, 8, 16, 32, 64, 128, 256, 512, 1024),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The cases are named n2 to n1024.
                             std::string name = "n";
                             return name.append(std::to_string(info.param));
                         });

} // namespace
} // namespace cofdm
