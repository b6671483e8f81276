#include <random>
#include <string>

#include "cofdm/truncate.h"
#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

constexpr int kTicks = 100000;
constexpr int kLongestTick = 8 * (125 + 1 + 30 + 1);

// What the trace must look like after a tick that started at traceX = before.
struct TraceExpectation {
    int appended;
    bool wraps;
};

TraceExpectation ExpectedTrace(int before, double ts, double tg) {
    const int appended = 8 * (TruncToInt32(ts) / 8 + 1 + TruncToInt32(tg) + 1);
    return {appended, before + appended > 50000};
}

// Operator activity between ticks: knob turns (ends included), source switches,
// carrier toggles and typed texts, drawn from a fixed seed so a failure replays.
class Operator {
public:
    void Act(FakePanel& panel, Simulator& simulator) {
        const int roll = Uniform(0, 99);
        if (roll < 15)
            panel.symbolPeriod.position = Knob(600, 1000);
        else if (roll < 30)
            panel.guardPeriod.position = Knob(20, 30);
        else if (roll < 36)
            panel.source.index = 1 - panel.source.index;
        else if (roll < 46)
            simulator.ToggleCarrier(Uniform(0, 7));
        else if (roll < 56)
            panel.selectors[Uniform(0, 7)]->text = Text();
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    double Knob(double low, double high) {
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
    FakePanel panel;
    panel.MakeLight();
    Simulator simulator(panel.Controls());
    Operator person;

    int wraps = 0;
    int wrongWraps = 0;
    int wrongLengths = 0;
    int maxTraceX = 0;
    for (int tick = 0; tick < kTicks; ++tick) {
        person.Act(panel, simulator);
        const int before = simulator.State().traceX;
        const long long addsBefore = panel.timeTrace.TotalAdds();
        const int clearsBefore = panel.timeTrace.clears;
        const TraceExpectation expected =
            ExpectedTrace(before, panel.symbolPeriod.position, panel.guardPeriod.position);

        simulator.calculsequence();

        const int after = simulator.State().traceX;
        maxTraceX = std::max(maxTraceX, after);
        if (panel.timeTrace.TotalAdds() - addsBefore != expected.appended) ++wrongLengths;
        const bool wrapped = panel.timeTrace.clears != clearsBefore;
        if (wrapped) ++wraps;
        if (wrapped != expected.wraps ||
            after != (expected.wraps ? 0 : before + expected.appended)) {
            ++wrongWraps;
        }
    }

    EXPECT_EQ(wrongLengths, 0);
    EXPECT_EQ(wrongWraps, 0);
    EXPECT_GT(wraps, kTicks / 70) << "the trace must have wrapped many times";
    EXPECT_LE(maxTraceX, 50000 + kLongestTick);
    EXPECT_EQ(panel.timeTrace.pointsSinceClear, simulator.State().traceX);
    EXPECT_EQ(panel.timeTrace.xBreaks, 0) << "X runs on by one from 0 after every clear";
    EXPECT_EQ(panel.spectrum.clears, kTicks);
    EXPECT_EQ(panel.spectrum.TotalAdds(), static_cast<long long>(kTicks) * 13999);
    EXPECT_EQ(panel.spectrum.xBreaks, 0);
}

} // namespace
} // namespace cofdm::testing
