#include <string>
#include <vector>

#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

struct TraceCase {
    const char* name;
    double ts;
    double tg;
    int heldPoints;  // per time sample
    int guardPoints; // zeros after each sample
};

class TimeTrace : public SimulatorTest, public ::testing::WithParamInterface<TraceCase> {};

// Splits one tick's points into the eight held stretches and their guards and
// checks lengths, values and the unbroken run of X.
void ExpectTickLayout(const std::vector<PlotPoint>& points, std::size_t first,
                      const SimulatorState& state, const TraceCase& c) {
    const std::size_t perTick = 8u * (c.heldPoints + c.guardPoints);
    ASSERT_EQ(points.size() - first, perTick);
    std::size_t i = first;
    for (int sample = 0; sample < 8; ++sample) {
        for (int j = 0; j < c.heldPoints; ++j, ++i) {
            ASSERT_EQ(points[i].y, state.timeSamples[sample].re)
                << "sample " << sample << " j " << j;
        }
        for (int j = 0; j < c.guardPoints; ++j, ++i) {
            ASSERT_EQ(points[i].y, 0.0) << "guard after sample " << sample << " j " << j;
        }
    }
    for (std::size_t p = 0; p < points.size(); ++p)
        ASSERT_EQ(points[p].x, double(p));
}

TEST_P(TimeTrace, EachSampleIsHeldThenFollowedByItsGuard) {
    const TraceCase& c = GetParam();
    panel.SetKnobs(c.ts, c.tg);
    // Three ticks: the guard end must stay right once traceX is in the thousands.
    for (int tick = 1; tick <= 3; ++tick) {
        const std::size_t before = panel.timeTrace.points.size();
        Tick();
        EXPECT_EQ(State().samplesPerOutput, c.heldPoints - 1);
        ExpectTickLayout(panel.timeTrace.points, before, State(), c);
        EXPECT_EQ(State().traceX, tick * 8 * (c.heldPoints + c.guardPoints));
    }
    EXPECT_EQ(panel.timeTrace.clears, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Knobs, TimeTrace,
    ::testing::Values(TraceCase{"Default", 896, 28, 113, 29},  // 1136 a tick
                      TraceCase{"Shortest", 600, 20, 76, 21},  // 776 a tick
                      TraceCase{"Longest", 1000, 30, 126, 31}, // 1256 a tick
                      TraceCase{"Fractions", 896.9, 28.9, 113, 29},
                      TraceCase{"GuardJustBelow27", 896, 26.999999999999986, 113, 27}),
    [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

TEST_F(SimulatorTest, TraceIsClearedDuringTick45AndRestartsAtZero) {
    Tick(44);
    EXPECT_EQ(State().traceX, 44 * 1136);
    EXPECT_EQ(panel.timeTrace.clears, 0);
    EXPECT_EQ(panel.timeTrace.points.size(), 44u * 1136u);

    panel.log.events.clear();
    Tick();
    EXPECT_EQ(State().traceX, 0);
    EXPECT_EQ(panel.timeTrace.clears, 1);
    EXPECT_TRUE(panel.timeTrace.points.empty());
    // The clear comes after the whole tick's trace, before the spectrum.
    std::vector<std::string> order;
    for (const WriteEvent& e : panel.log.events) {
        if (e.target == "iXYPlot2" || e.target == "iXYPlot1") {
            if (order.empty() || order.back() != e.target + e.action)
                order.push_back(e.target + e.action);
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"iXYPlot2AddXY", "iXYPlot2Clear", "iXYPlot1Clear",
                                               "iXYPlot1AddXY"}));

    Tick();
    ASSERT_EQ(panel.timeTrace.points.size(), 1136u);
    EXPECT_EQ(panel.timeTrace.points.front().x, 0.0);
    EXPECT_EQ(State().traceX, 1136);
}

TEST_F(SimulatorTest, TraceEndingExactlyOnTheLimitIsKept) {
    panel.SetKnobs(800, 23); // 8 * (101 + 24) = 1000 points a tick
    Tick(50);
    EXPECT_EQ(State().traceX, 50000);
    EXPECT_EQ(panel.timeTrace.clears, 0);
    Tick();
    EXPECT_EQ(State().traceX, 0);
    EXPECT_EQ(panel.timeTrace.clears, 1);
}

TEST_F(SimulatorTest, AllZeroPatternsDrawOneStretchAtMinusPointThree) {
    UseConstantSource();
    Tick();
    const auto& points = panel.timeTrace.points;
    ASSERT_EQ(points.size(), 1136u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double expected = i < 113 ? -0.3 : 0.0;
        ASSERT_EQ(points[i].y, expected) << "point " << i;
    }
}

} // namespace
} // namespace cofdm::testing
