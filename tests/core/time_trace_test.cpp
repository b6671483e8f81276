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
    SetKnobs(c.ts, c.tg);
    // Three ticks: the guard end must stay right once traceX is in the thousands.
    for (int tick = 1; tick <= 3; ++tick) {
        const std::size_t before = panel.trace.size();
        Tick();
        EXPECT_EQ(State().samplesPerOutput, c.heldPoints - 1);
        ExpectTickLayout(panel.trace, before, State(), c);
        EXPECT_EQ(State().traceX, tick * 8 * (c.heldPoints + c.guardPoints));
    }
    EXPECT_EQ(panel.traceClears, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Knobs, TimeTrace,
    ::testing::Values(TraceCase{"Default", 896, 28, 113, 29},  // 1136 a tick
                      TraceCase{"Shortest", 600, 20, 76, 21},  // 776 a tick
                      TraceCase{"Longest", 1000, 30, 126, 31}, // 1256 a tick
                      TraceCase{"Fractions", 896.9, 28.9, 113, 29},
                      // Truncated, not rounded: 895.5 gives 895 / 8 = 111, where
                      // rounding would reach 896 / 8 = 112.
                      TraceCase{"FractionJustBelowAMultipleOf8", 895.5, 28, 112, 29},
                      TraceCase{"GuardJustBelow27", 896, 26.999999999999986, 113, 27}),
    [](const ::testing::TestParamInfo<TraceCase>& info) { return std::string(info.param.name); });

TEST_F(SimulatorTest, TraceIsClearedDuringTick45AndRestartsAtZero) {
    Tick(44);
    EXPECT_EQ(State().traceX, 44 * 1136);
    EXPECT_EQ(panel.traceClears, 0);
    EXPECT_EQ(panel.trace.size(), 44u * 1136u);

    // The wrapping tick still hands over its whole segment, then the clear.
    const Frame& wrapping = Tick();
    EXPECT_TRUE(wrapping.traceWraps);
    ASSERT_EQ(wrapping.traceSegment.size(), 1136u);
    EXPECT_EQ(wrapping.traceSegment.front().x, 44.0 * 1136);
    EXPECT_EQ(State().traceX, 0);
    EXPECT_EQ(panel.traceClears, 1);
    EXPECT_TRUE(panel.trace.empty());

    EXPECT_FALSE(Tick().traceWraps);
    ASSERT_EQ(panel.trace.size(), 1136u);
    EXPECT_EQ(panel.trace.front().x, 0.0);
    EXPECT_EQ(State().traceX, 1136);
}

// Knob settings whose trace ends near the limit of 50000: a trace that ends on
// it is kept, one that ends beyond it (by a whole tick or by a few points) is
// cleared in the same tick.
struct WrapCase {
    const char* name;
    double ts;
    double tg;
    int ticks;      // ticks run
    int lastEnd;    // traceX after the last tick but one
    bool lastWraps; // whether the last tick clears the trace
};

class TraceWrap : public SimulatorTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TraceWrap, ClearsOnlyPastTheLimit) {
    const WrapCase& c = GetParam();
    SetKnobs(c.ts, c.tg);
    Tick(c.ticks - 1);
    EXPECT_EQ(State().traceX, c.lastEnd);
    EXPECT_EQ(panel.traceClears, 0);
    const int appended = 8 * (int(c.ts) / 8 + 1 + int(c.tg) + 1);
    EXPECT_EQ(Tick().traceWraps, c.lastWraps);
    EXPECT_EQ(State().traceX, c.lastWraps ? 0 : c.lastEnd + appended);
    EXPECT_EQ(panel.traceClears, c.lastWraps ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Knobs, TraceWrap,
                         ::testing::Values(
                             // 8 * (101 + 24) = 1000 points a tick: tick 50 ends on 50000 exactly.
                             WrapCase{"EndsOnTheLimit", 800, 23, 50, 49000, false},
                             WrapCase{"EndsOneTickPastTheLimit", 800, 23, 51, 50000, true},
                             // Ts 600, Tg 20: 776 points a tick; 64 ticks end on 49664, tick 65 on
                             // 50440, just past the limit.
                             WrapCase{"EndsJustPastTheLimit", 600, 20, 65, 49664, true},
                             // Ts 600.7, Tg 29.4: 8 * (76 + 30) = 848 points a tick; 58 ticks end
                             // on 49184, tick 59 on 50032.
                             WrapCase{"EndsThirtyTwoPastTheLimit", 600.7, 29.4, 59, 49184, true}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SimulatorTest, AllZeroPatternsDrawOneStretchAtMinusPointThree) {
    UseConstantSource();
    Tick();
    const auto& points = panel.trace;
    ASSERT_EQ(points.size(), 1136u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double expected = i < 113 ? -0.3 : 0.0;
        ASSERT_EQ(points[i].y, expected) << "point " << i;
    }
}

} // namespace
} // namespace cofdm::testing
