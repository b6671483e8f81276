/*
 * Drives a Simulator for many ticks while a seeded Operator changes its inputs between ticks.
 * Before each tick the test snapshots traceX and the panel's trace counters, and asks
 * ExpectedTrace how many points the tick must add and whether it must wrap. It then hands the
 * frame to a PanelRecord and compares. Totals at the end check that the trace stayed bounded,
 * wrapped often and never broke its X run.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "cofdm/simulator.h"
#include "cofdm/truncate.h"
#include "panel_record.h"
#include "patterns.h"

namespace cofdm::testing {
namespace {

constexpr int kTicks = 100000;
// The most points one tick can add: with the knobs at their tops, Ts 1000 and Tg 30, this is 8 x
// (125 + 1 + 30 + 1) = 1256.
constexpr int kLongestTick = 8 * (125 + 1 + 30 + 1);

// What the trace must look like after a tick that started at traceX = before.
struct TraceExpectation {
    int appended;
    bool wraps;
};

TraceExpectation ExpectedTrace(int before, double ts, double tg) {
    // Integer division of the truncated Ts: Ts 896 and Tg 28 give 896 / 8 = 112, so 8 x (112 + 1 +
    // 28 + 1) = 1136 points. The tick wraps when the new end would pass 50000.
    const int appended = 8 * (TruncToInt32(ts) / 8 + 1 + TruncToInt32(tg) + 1);
    return {appended, before + appended > 50000};
}

// Operator activity between ticks: knob turns (ends included), source switches,
// carrier toggles and typed texts, drawn from a fixed seed so a failure replays.
class Operator {
public:
    void Act(TickInputs& inputs, Simulator& simulator) {
        // Rolls 0-14 turn Ts, 15-29 turn Tg, 30-35 switch the source, 36-45 toggle a carrier and
        // 46-55 retype a selector; the other 44 rolls do nothing.
        const int roll = Uniform(0, 99);
        if (roll < 15)
            inputs.ts = Knob(600, 1000);
        else if (roll < 30)
            inputs.tg = Knob(20, 30);
        else if (roll < 36)
            inputs.sourceChoice = 1 - inputs.sourceChoice;
        else if (roll < 46)
            simulator.ToggleCarrier(Uniform(0, 7));
        else if (roll < 56)
            inputs.selectorTexts[Uniform(0, 7)] = Text();
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    double Knob(double low, double high) {
        // Each end comes up with probability 1/4, so the knob limits are hit often.
        switch (Uniform(0, 3)) {
        case 0:
            return low;
        case 1:
            return high;
        default:
            return std::uniform_real_distribution<double>(low, high)(rng_);
        }
    }
    std::string Text() {
        switch (Uniform(0, 3)) {
        case 0:
            return "";
        case 1:
            return "séquence " + std::to_string(Uniform(1, 8));
        case 2:
            return std::string(Uniform(1, 40), static_cast<char>(Uniform(0, 255)));
        default:
            return kPatternList[Uniform(0, 15)];
        }
    }
    std::mt19937 rng_{20240611};
};

TEST(Endurance, HundredThousandTicksKeepTheTraceBounded) {
    PanelRecord panel;
    panel.keepPoints = false;
    TickInputs inputs;
    Simulator simulator;
    Operator person;
    int wrongSpectra = 0;

    int wraps = 0;
    int wrongWraps = 0;
    int wrongLengths = 0;
    int maxTraceX = 0;
    for (int tick = 0; tick < kTicks; ++tick) {
        person.Act(inputs, simulator);
        const int before = simulator.State().traceX;
        const long long addsBefore = panel.tracePointsTotal;
        const int clearsBefore = panel.traceClears;
        const TraceExpectation expected = ExpectedTrace(before, inputs.ts, inputs.tg);

        Frame frame = simulator.calculsequence(inputs);
        // The reset the frame asks for is applied to the inputs, using the first pattern, before
        // the next tick reads them.
        if (frame.resetSelectors) inputs.selectorTexts.fill(kPatternList[0]);
        if (frame.spectrum.size() != 13999u) ++wrongSpectra;
        panel.Take(std::move(frame));

        const int after = simulator.State().traceX;
        maxTraceX = std::max(maxTraceX, after);
        if (panel.tracePointsTotal - addsBefore != expected.appended) ++wrongLengths;
        const bool wrapped = panel.traceClears != clearsBefore;
        if (wrapped) ++wraps;
        if (wrapped != expected.wraps ||
            after != (expected.wraps ? 0 : before + expected.appended)) {
            ++wrongWraps;
        }
    }

    EXPECT_EQ(wrongLengths, 0);
    EXPECT_EQ(wrongWraps, 0);
    // Each tick adds at least 776 points (Ts 600, Tg 20). Once the knobs are in range, a wrap
    // comes at least every 65 ticks, which makes over 1500 wraps in all, against kTicks / 70 =
    // 1428.
    EXPECT_GT(wraps, kTicks / 70) << "the trace must have wrapped many times";
    EXPECT_LE(maxTraceX, 50000 + kLongestTick);
    EXPECT_EQ(panel.tracePointsSinceClear, simulator.State().traceX);
    EXPECT_EQ(panel.traceBreaks, 0) << "X runs on by one from 0 after every clear";
    EXPECT_EQ(panel.frames, kTicks);
    EXPECT_EQ(wrongSpectra, 0);
}

} // namespace
} // namespace cofdm::testing
