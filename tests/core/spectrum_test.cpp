#include <cmath>
#include <vector>

#include "cofdm/spectrum.h"
#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

// Every carrier at "0000": magnitude 0.4242640..., each lobe 0.2121320... high.
class Spectrum : public SimulatorTest {
protected:
    void TickAllZeroPatterns(double ts = 896, double tg = 28) {
        panel.SetKnobs(ts, tg);
        UseConstantSource();
        Tick();
    }
    double At(int f) const { return panel.spectrum.points.at(f - 1).y; }
};

TEST_F(Spectrum, DrawsEveryWholeFrequencyBelow14000) {
    TickAllZeroPatterns();
    const auto& points = panel.spectrum.points;
    ASSERT_EQ(points.size(), 13999u);
    for (std::size_t i = 0; i < points.size(); ++i)
        ASSERT_EQ(points[i].x, double(i + 1));
    EXPECT_EQ(panel.spectrum.clears, 1);
    Tick();
    EXPECT_EQ(panel.spectrum.clears, 2);
    EXPECT_EQ(panel.spectrum.points.size(), 13999u) << "each tick starts the plot afresh";
}

TEST_F(Spectrum, SumOfEightLobesAtKnownFrequencies) {
    TickAllZeroPatterns();
    EXPECT_NEAR(At(1), 0.0001246, 5e-8);
    EXPECT_NEAR(At(1082), 0.2122022, 5e-8);
    EXPECT_NEAR(At(5000), 0.1967525, 5e-8);
    EXPECT_NEAR(At(13999), 0.0009749, 5e-8);
    for (int k = 0; k < kCarrierCount; ++k)
        EXPECT_EQ(panel.bars.bars[k]->level, 42);
}

TEST_F(Spectrum, OnlyFirstCarrierEnabled) {
    for (int k = 1; k < kCarrierCount; ++k)
        simulator->ToggleCarrier(k);
    TickAllZeroPatterns();
    EXPECT_NEAR(At(1082), 0.2121320, 5e-8);
    EXPECT_NEAR(At(1), 0.0003039, 5e-8);
    // Switched-off carriers keep their bars, readouts and frequencies.
    for (int k = 0; k < kCarrierCount; ++k) {
        EXPECT_EQ(panel.bars.bars[k]->level, 42);
        EXPECT_EQ(panel.realReadouts[k]->value, -0.3);
    }
    EXPECT_EQ(panel.frequencyReadouts[7]->value, 8658);
}

TEST_F(Spectrum, AllCarriersOffGiveAFlatZeroLine) {
    for (int k = 0; k < kCarrierCount; ++k)
        simulator->ToggleCarrier(k);
    TickAllZeroPatterns();
    ASSERT_EQ(panel.spectrum.points.size(), 13999u);
    for (const PlotPoint& p : panel.spectrum.points)
        ASSERT_EQ(p.y, 0.0) << "f " << p.x;
    for (int k = 0; k < kCarrierCount; ++k)
        EXPECT_EQ(panel.bars.bars[k]->level, 42);
    EXPECT_NE(panel.timeTrace.points.front().y, 0.0) << "the time trace does not use the weights";
}

TEST_F(Spectrum, CarrierExactlyOnAFrequencyPointShowsItsFullLobe) {
    // T = 970 + 30 = 1000 puts carrier k + 1 exactly on f = 1000 (k + 1).
    const double fullLobe = std::sqrt(0.3 * 0.3 + 0.3 * 0.3) * 0.5;
    for (int k = 0; k < kCarrierCount; ++k) {
        FakePanel onePanel;
        Simulator one(onePanel.Controls());
        for (int other = 0; other < kCarrierCount; ++other) {
            if (other != k) one.ToggleCarrier(other);
        }
        onePanel.SetKnobs(970, 30);
        onePanel.source.index = 1;
        one.calculsequence();
        EXPECT_EQ(onePanel.spectrum.points.at(1000 * (k + 1) - 1).y, fullLobe)
            << "carrier " << k + 1;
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
    SimulatorState state;
    for (int k = 0; k < kCarrierCount; ++k)
        state.constellation[k] = cases[k].point;
    WriteLog log;
    FakePlotChannel plot("iXYPlot1", 1.0, log);
    FakeBarDisplay bars(log);
    std::vector<double> workspace(kSpectrumPointCount);
    SynthesiseSpectrum(state, 896, 28, plot, bars,
                       SpectrumSpan(workspace.data(), kSpectrumPointCount));
    for (int k = 0; k < kCarrierCount; ++k)
        EXPECT_EQ(bars.bars[k]->level, cases[k].level) << k;
}

} // namespace
} // namespace cofdm::testing
