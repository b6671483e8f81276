/*
 * Checks the order of the panel writes that one simulator tick makes with a constant source. It
 * compares the fixture's write log against the expected sequence, with runs of plot points folded
 * into one line each.
 */
#include <string>
#include <vector>

#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

// One line per write, runs of AddXY on the same plot folded into one with a count.
std::vector<std::string> Folded(const std::vector<WriteEvent>& events) {
    std::vector<std::string> lines;
    int run = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const WriteEvent& e = events[i];
        if (e.action == "AddXY") {
            ++run;
            // A run ends at the last event, at a write that is not AddXY, or at an AddXY to
            // another plot; three AddXY on iXYPlot2 followed by a Clear give "iXYPlot2 AddXY x3"
            // and "iXYPlot2 Clear".
            const bool last = i + 1 == events.size() || events[i + 1].action != "AddXY" ||
                              events[i + 1].target != e.target;
            if (last) {
                lines.push_back(e.target + " AddXY x" + std::to_string(run));
                run = 0;
            }
            continue;
        }
        lines.push_back(e.target + " " + e.action);
    }
    return lines;
}

TEST_F(SimulatorTest, OneTickWritesStageAfterStage) {
    // Cleared first so that the log holds this tick's writes only.
    panel.log.events.clear();
    UseConstantSource();
    Tick();

    std::vector<std::string> expected;
    for (int k = 1; k <= 8; ++k)
        expected.push_back("ComboBox" + std::to_string(k) + " SetItemIndex");
    for (int k = 1; k <= 8; ++k)
        expected.push_back("iSevenSegmentBinary" + std::to_string(k) + " SetValue");
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 18, 17}) {
        expected.push_back("iSevenSegmentAnalog" + std::to_string(n) + " SetValue");
    }
    expected.push_back("iSevenSegmentAnalog13 SetValue");
    expected.push_back("iSevenSegmentAnalog14 SetValue");
    expected.push_back("iXYPlot2 AddXY x1136");
    // The spectrum plot is cleared before the eight bar positions are set and refilled with its
    // 13999 points after them.
    expected.push_back("iXYPlot1 Clear");
    for (int k = 0; k < 8; ++k)
        expected.push_back("VrSpectrum1[" + std::to_string(k) + "] SetPosition");
    expected.push_back("iXYPlot1 AddXY x13999");
    for (int n : {13, 14, 15, 16, 17, 18, 1, 2}) {
        expected.push_back("iSevenSegmentInteger" + std::to_string(n) + " SetValue");
    }
    EXPECT_EQ(Folded(panel.log.events), expected);
}

} // namespace
} // namespace cofdm::testing
