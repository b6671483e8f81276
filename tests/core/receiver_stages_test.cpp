// The receiver's stages one by one: guard removal, hold averaging, FFT, the
// equaliser, the decisions (of the panel's constellation and of another one)
// and the counting.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cofdm/fft.h"
#include "cofdm/receiver/carrier_fft.h"
#include "cofdm/receiver/decision.h"
#include "cofdm/receiver/equaliser.h"
#include "cofdm/receiver/error_counters.h"
#include "cofdm/receiver/guard_removal.h"
#include "cofdm/receiver/hold_averaging.h"

namespace cofdm {
namespace {

// The line as a ramp: value t + 1 at µs t, on the real part.
std::vector<ComplexPoint> ramp(int length) {
    std::vector<ComplexPoint> line(static_cast<std::size_t>(length));
    for (int t = 0; t < length; ++t)
        line[static_cast<std::size_t>(t)] = {t + 1.0, -(t + 1.0)};
    return line;
}

TEST(GuardRemoval, KeepsTheEightHoldsAfterTheGuard) {
    for (const SymbolTiming timing :
         {SymbolTiming{28, 112}, SymbolTiming{0, 1}, SymbolTiming{21, 75}}) {
        const std::vector<ComplexPoint> symbol = ramp(timing.symbolUs());
        const auto useful = GuardRemoval(timing).usefulPart(symbol);
        ASSERT_EQ(static_cast<int>(useful.size()), 8 * timing.holdUs);
        EXPECT_EQ(useful.front().re, timing.guardUs + 1.0);
        EXPECT_EQ(useful.back().re, static_cast<double>(timing.symbolUs()));
    }
}

// The mean of a ramp's hold m (values m hold + 1 .. (m + 1) hold) is
// m hold + (hold + 1) / 2. A hold of 75 (Ts 607.9 truncated) and of 76
// (rounded up) tell each other apart on every sample.
TEST(HoldAveraging, AveragesEachHoldOfTheRamp) {
    for (int hold : {1, 75, 112}) {
        const std::vector<ComplexPoint> useful = ramp(8 * hold);
        const auto samples = HoldAveraging(SymbolTiming{0, hold}).average(useful);
        for (int m = 0; m < kCarrierCount; ++m) {
            const double expected = m * hold + (hold + 1) / 2.0;
            EXPECT_DOUBLE_EQ(samples[m].re, expected) << "hold " << hold << " sample " << m;
            EXPECT_DOUBLE_EQ(samples[m].im, -expected);
        }
    }
}

TEST(CarrierFft, UndoesThePanelsInverseTransform) {
    std::array<ComplexPoint, kCarrierCount> points{};
    for (int k = 0; k < kCarrierCount; ++k)
        points[k] = {0.3 * k - 1.0, 1.0 - 0.2 * k};
    std::array<ComplexPoint, kCarrierCount> samples{};
    InverseFft(kCarrierCount, samples.data(), points.data());
    const auto back = carrierValues(samples);
    for (int k = 0; k < kCarrierCount; ++k) {
        EXPECT_NEAR(back[k].re, points[k].re, 1e-15);
        EXPECT_NEAR(back[k].im, points[k].im, 1e-15);
    }
    // One sample of 1 at time 0: every carrier gets 1 (the transform's sign
    // convention shows on a sample at time 1: carrier k gets e^(-2 pi i k / 8)).
    std::array<ComplexPoint, kCarrierCount> impulse{};
    impulse[1] = {1.0, 0.0};
    const auto spectrum = carrierValues(impulse);
    EXPECT_NEAR(spectrum[2].re, 0.0, 1e-15);
    EXPECT_NEAR(spectrum[2].im, -1.0, 1e-15);
}

struct EqualiserCase {
    CarrierGain gain;
    bool on;
    ComplexPoint in;
    ComplexPoint out;
    double noiseScale;
};

class EqualiserRows : public ::testing::TestWithParam<EqualiserCase> {};

TEST_P(EqualiserRows, DividesByTheCarriersOwnGainUnlessInANotch) {
    const EqualiserCase c = GetParam();
    CarrierGains gains = unitGains();
    gains[3] = c.gain;
    const Equaliser equaliser(gains, c.on);
    const ComplexPoint out = equaliser.equalised(3, c.in);
    EXPECT_NEAR(out.re, c.out.re, 1e-12);
    EXPECT_NEAR(out.im, c.out.im, 1e-12);
    EXPECT_DOUBLE_EQ(equaliser.noiseScale(3), c.noiseScale);
    EXPECT_EQ(equaliser.equalised(2, c.in), c.in) << "another carrier's gain is 1";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EqualiserRows,
    ::testing::Values(
        EqualiserCase{CarrierGain::of({2.0, 0.0}), true, {1.0, -0.6}, {0.5, -0.3}, 0.5},
        EqualiserCase{CarrierGain::of({0.0, 2.0}), true, {1.0, 0.0}, {0.0, -0.5}, 0.5},
        EqualiserCase{CarrierGain::of({2.0, 0.0}), false, {1.0, -0.6}, {1.0, -0.6}, 1.0},
        // An exact notch: left as it is, never divided by a gain of 1e-16.
        EqualiserCase{CarrierGain::of({1e-16, 0.0}), true, {0.3, 0.3}, {0.3, 0.3}, 1.0},
        EqualiserCase{CarrierGain::of({0.0, 0.0}), true, {0.3, -1.0}, {0.3, -1.0}, 1.0}));

TEST(CarrierGain, NotchBelowOneBillionth) {
    EXPECT_TRUE(CarrierGain::of({1e-16, 0.0}).notch);
    EXPECT_TRUE(CarrierGain::of({0.0, -0.99e-9}).notch);
    EXPECT_FALSE(CarrierGain::of({0.0, 1.01e-9}).notch);
    EXPECT_TRUE(CarrierGain::of({0.0, 0.0}).notch);
}

// A second constellation, built from the same class: 16-QAM with levels
// ±1, ±3 scaled to unit mean energy, the first two bits Gray-coding the real
// level and the last two the imaginary one. The decision stage needs no
// change for it.
TEST(Decision, DecidesAnyConstellationItIsGiven) {
    const double a = 1.0 / std::sqrt(10.0);
    std::array<Constellation::LevelPair, 16> gray{};
    const int grayLevel[4] = {0, 1, 3, 2}; // bits 00, 01, 10, 11 -> level index
    for (int v = 0; v < 16; ++v)
        gray[v] = {grayLevel[v >> 2], grayLevel[v & 3]};
    const Constellation qam("16-QAM Gray", {-3 * a, -a, a, 3 * a}, {-2 * a, 0.0, 2 * a}, gray);
    EXPECT_NEAR(qam.meanEnergy(), 1.0, 1e-15);
    const Decision decision(qam);
    for (int v = 0; v < 16; ++v) {
        const ComplexPoint p = qam.point(v);
        EXPECT_EQ(decision.decide(p), v);
        // Nudged towards its nearest neighbour, short of the threshold.
        EXPECT_EQ(decision.decide({p.re + 0.9 * a * (p.re < 0 ? 1 : -1), p.im}), v);
        // Past it: a Gray neighbour, one bit away.
        EXPECT_EQ(bitDifferences(decision.decide({p.re + 1.1 * a * (p.re < 0 ? 1 : -1), p.im}), v),
                  1);
    }
}

// Counting one carrier-symbol at a time: the errors land on the carrier that
// had them, EVM is the rms error over the constellation's rms.
TEST(ErrorCounting, CountsOnTheCarrierThatHadTheErrors) {
    ErrorCounters counters;
    counters.count(1, 4, 3, {0.3, 0.3}, {0.3, 0.3}, 1.09);
    counters.count(6, 4, 1, {0.3, 0.3}, {0.3, 0.3}, 1.09);
    counters.count(1, 4, 0, {0.3, 0.3}, {0.3, 0.3}, 1.09);
    EXPECT_EQ(counters.carrierBitErrors,
              (std::array<std::int64_t, kCarrierCount>{0, 3, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(counters.bits, 12);
    EXPECT_EQ(counters.bitErrors, 4);
    EXPECT_EQ(counters.symbols, 3);
    EXPECT_EQ(counters.symbolErrors, 2);
}

TEST(ErrorCounting, EvmIsAgainstTheConstellationNotThePointsSent) {
    ErrorCounters counters;
    // The inner point sent twice, each received 0.1 away: rms error 0.1.
    counters.count(0, 4, 0, {0.4, 0.3}, {0.3, 0.3}, 1.09);
    counters.count(0, 4, 0, {0.3, 0.2}, {0.3, 0.3}, 1.09);
    EXPECT_NEAR(counters.evmPercent(), 100.0 * 0.1 / std::sqrt(1.09), 1e-12);
}

} // namespace
} // namespace cofdm
