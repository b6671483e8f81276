#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

using Construction = SimulatorTest;

TEST_F(Construction, ShowsStartFrequenciesThenLightsEveryLed) {
    const char* readouts[8] = {"iSevenSegmentInteger13", "iSevenSegmentInteger14",
                               "iSevenSegmentInteger15", "iSevenSegmentInteger16",
                               "iSevenSegmentInteger17", "iSevenSegmentInteger18",
                               "iSevenSegmentInteger1",  "iSevenSegmentInteger2"};
    const int frequencies[8] = {1116, 2232, 3348, 4464, 5580, 6696, 7812, 8928};
    const auto& events = panel.log.events;
    ASSERT_EQ(events.size(), 16u);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(events[k].target, readouts[k]);
        EXPECT_EQ(events[k].a, frequencies[k]);
        EXPECT_EQ(panel.frequencyReadouts[k]->value, frequencies[k]);
        EXPECT_EQ(events[8 + k].target, "iLedMatrix1");
        EXPECT_EQ(events[8 + k].a, k);
        EXPECT_EQ(events[8 + k].b, 1.0);
        EXPECT_TRUE(panel.leds.lit[k]);
    }
}

TEST_F(Construction, InitialState) {
    const SimulatorState& s = State();
    EXPECT_EQ(s.wordA, 0);
    EXPECT_EQ(s.wordB, 0);
    EXPECT_EQ(s.symbolRate, 0.0);
    EXPECT_EQ(s.samplesPerOutput, 0);
    EXPECT_EQ(s.traceX, 0);
    EXPECT_EQ(s.segmentEnd, 0);
    EXPECT_EQ(s.randomWordsA, (std::array<std::int32_t, 6>{10345, 23368, 8422, 30200, 433, 1258}));
    EXPECT_EQ(s.randomWordsB, (std::array<std::int32_t, 6>{4443, 723, 11888, 20163, 31390, 941}));
    EXPECT_EQ(s.randomIndex, 0);
    EXPECT_FALSE(s.constantSourcePrimed);
    for (int k = 0; k < kCarrierCount; ++k) {
        EXPECT_TRUE(s.bitStrings[k].empty());
        EXPECT_EQ(s.carrierWeights[k], 1.0);
        EXPECT_EQ(s.constellation[k].re, 0.0);
        EXPECT_EQ(s.constellation[k].im, 0.0);
        EXPECT_EQ(s.timeSamples[k].re, 0.0);
        EXPECT_EQ(s.timeSamples[k].im, 0.0);
    }
}

} // namespace
} // namespace cofdm::testing
