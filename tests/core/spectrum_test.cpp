/*
 * Checks the spectrum curve and the carrier bars in the frames a simulator hands to the panel.
 * Most cases run one tick with the constant source, whose carriers all sit at (-0.3, -0.3). Curve
 * point i is frequency i + 1, read through At. Carriers are switched off with ToggleCarrier before
 * the tick: a switched-off carrier leaves the curve but keeps its bar and its point. The bar
 * levels are also checked through a direct call to SynthesiseSpectrum.
 */
#include <cmath>
#include <vector>

#include "cofdm/spectrum.h"
#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

// Every carrier at "0000": magnitude 0.4242640..., each lobe 0.2121320... high.
class Spectrum : public SimulatorTest {
protected:
    // Knobs default to Ts 896 and Tg 28, a period of 924 µs.
    void TickAllZeroPatterns(double ts = 896, double tg = 28) {
        SetKnobs(ts, tg);
        UseConstantSource();
        Tick();
    }
    double At(int f) const { return panel.last.spectrum.at(f - 1); }
};

TEST_F(Spectrum, DrawsEveryWholeFrequencyBelow14000) {
    TickAllZeroPatterns();
    ASSERT_EQ(panel.last.spectrum.size(), 13999u);
    // Copied, so the second tick with unchanged inputs must give this curve back exactly.
    const std::vector<double> first = panel.last.spectrum;
    Tick();
    EXPECT_EQ(panel.last.spectrum, first) << "each tick gives the whole curve afresh";
}

TEST_F(Spectrum, SumOfEightLobesAtKnownFrequencies) {
    TickAllZeroPatterns();
    EXPECT_NEAR(At(1), 0.0001246, 5e-8);
    EXPECT_NEAR(At(1082), 0.2122022, 5e-8);
    EXPECT_NEAR(At(5000), 0.1967525, 5e-8);
    EXPECT_NEAR(At(13999), 0.0009749, 5e-8);
    // 42 is 100 × 0.4242640 truncated.
    for (int k = 0; k < kCarrierCount; ++k)
        EXPECT_EQ(panel.last.barLevels[k], 42);
}

TEST_F(Spectrum, OnlyFirstCarrierEnabled) {
    for (int k = 1; k < kCarrierCount; ++k)
        simulator.ToggleCarrier(k);
    TickAllZeroPatterns();
    // Carrier 1 sits at 1 / 924 µs ≈ 1082.25 Hz, so at 1082 its lobe alone nearly reaches its peak
    // of 0.2121320.
    EXPECT_NEAR(At(1082), 0.2121320, 5e-8);
    EXPECT_NEAR(At(1), 0.0003039, 5e-8);
    // Switched-off carriers keep their bars, readouts and frequencies.
    for (int k = 0; k < kCarrierCount; ++k) {
        EXPECT_EQ(panel.last.barLevels[k], 42);
        EXPECT_EQ(panel.last.constellation[k].re, -0.3);
    }
    // 8 / 924 µs ≈ 8658.0 Hz.
    EXPECT_EQ(panel.last.carrierFrequencies[7], 8658);
}

TEST_F(Spectrum, AllCarriersOffGiveAFlatZeroLine) {
    for (int k = 0; k < kCarrierCount; ++k)
        simulator.ToggleCarrier(k);
    TickAllZeroPatterns();
    ASSERT_EQ(panel.last.spectrum.size(), 13999u);
    for (std::size_t i = 0; i < panel.last.spectrum.size(); ++i)
        ASSERT_EQ(panel.last.spectrum[i], 0.0) << "f " << i + 1;
    for (int k = 0; k < kCarrierCount; ++k)
        EXPECT_EQ(panel.last.barLevels[k], 42);
    EXPECT_NE(panel.trace.front().y, 0.0) << "the time trace does not use the weights";
}

TEST_F(Spectrum, CarrierExactlyOnAFrequencyPointShowsItsFullLobe) {
    // T = 970 + 30 = 1000 puts carrier k + 1 exactly on f = 1000 (k + 1).
    const double fullLobe = std::sqrt(0.3 * 0.3 + 0.3 * 0.3) * 0.5;
    // Each carrier gets a fresh simulator with the seven others switched off, so its full lobe,
    // 0.3√2 / 2, must appear exactly at f = 1000 (k + 1), which is index 1000 (k + 1) - 1.
    for (int k = 0; k < kCarrierCount; ++k) {
        Simulator one;
        for (int other = 0; other < kCarrierCount; ++other) {
            if (other != k) one.ToggleCarrier(other);
        }
        TickInputs constant;
        constant.sourceChoice = 1;
        constant.ts = 970;
        constant.tg = 30;
        const Frame frame = one.calculsequence(constant);
        EXPECT_EQ(frame.spectrum.at(1000 * (k + 1) - 1), fullLobe) << "carrier " << k + 1;
    }
}

struct BarCase {
    ComplexPoint point;
    int level;
};

TEST(SpectrumBars, ShowMagnitudeTimesHundredTruncated) {
    const BarCase cases[8] = {{{0.3, 0.3}, 42},   {{-1.0, 0.3}, 104},  {{0.3, -1.0}, 104},
                              {{1.0, 1.0}, 141},  {{-1.0, -1.0}, 141}, {{0.0, 0.0}, 0},
                              {{-0.3, -0.3}, 42}, {{1.0, -0.3}, 104}};
    // The points are set straight into the state, so each bar is 100 |p| truncated: (0.3, 0.3)
    // gives 42.4 → 42, (1, 0.3) gives 104.4 → 104, (1, 1) gives 141.4 → 141.
    SimulatorState state;
    for (int k = 0; k < kCarrierCount; ++k)
        state.constellation[k] = cases[k].point;
    std::vector<double> curve(kSpectrumPointCount);
    std::array<int, kCarrierCount> bars{};
    SpectrumLobes lobes;
    SynthesiseSpectrum(state, 896, 28, lobes, SpectrumSpan(curve.data(), kSpectrumPointCount), bars);
    for (int k = 0; k < kCarrierCount; ++k)
        EXPECT_EQ(bars[k], cases[k].level) << k;
}

} // namespace
} // namespace cofdm::testing
