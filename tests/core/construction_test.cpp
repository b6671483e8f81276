/*
 * Checks the simulator just after construction: the eight fixed start frequencies, every carrier
 * LED lit, and a zeroed state with unit carrier weights, empty bit strings, the random index at 0
 * and an unprimed constant source.
 */
#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

using Construction = SimulatorTest;

TEST_F(Construction, StartFrequenciesAndEveryLedLit) {
    const std::array<int, 8> frequencies{1116, 2232, 3348, 4464, 5580, 6696, 7812, 8928};
    EXPECT_EQ(Simulator::kStartFrequencies, frequencies);
    for (bool lit : simulator.CarrierLeds())
        EXPECT_TRUE(lit);
}

TEST_F(Construction, InitialState) {
    const SimulatorState& s = State();
    EXPECT_EQ(s.wordA, 0);
    EXPECT_EQ(s.wordB, 0);
    EXPECT_EQ(s.symbolRate, 0.0);
    EXPECT_EQ(s.samplesPerOutput, 0);
    EXPECT_EQ(s.traceX, 0);
    EXPECT_EQ(s.segmentEnd, 0);
    // These are the tables the random source walks; entry 1 here is what the constant-source test
    // expects to see after one random tick.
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
