/*
 * Drives the simulator fixture one tick at a time with random data and checks what it shows. The
 * first tick is pinned down completely: table words, per-carrier bit patterns, constellation
 * points and time samples. Each value is read both from State() and from panel.last, so the frame
 * handed to the panel must match the simulator's own state. Later tests walk the word tables
 * through their wrap, check the bit rates at the default knobs, and check the carrier frequencies
 * for three knob settings.
 */
#include <string>
#include <vector>

#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

using RandomTick = SimulatorTest;

// Writes the four low bits most significant first, so 5 gives "0101" and 11 gives "1011".
std::string NibbleBits(int nibble) {
    std::string bits;
    for (int bit = 3; bit >= 0; --bit)
        bits += ((nibble >> bit) & 1) ? '1' : '0';
    return bits;
}

TEST_F(RandomTick, FirstTickTakesTheSecondWordsAndShowsThem) {
    Tick();
    EXPECT_EQ(State().randomIndex, 1);
    // 23368 is 0x5B48 and 723 is 0x2D3, so the nibbles from the lowest up are 8, 4, 11, 5 and 3,
    // 13, 2, 0: exactly the eight patterns listed below.
    EXPECT_EQ(State().wordA, 23368);
    EXPECT_EQ(State().wordB, 723);

    const char* patterns[8] = {"1000", "0100", "1011", "0101", "0011", "1101", "0010", "0000"};
    // Each point is the panel's point for the pattern above it, e.g. "1000" gives (-0.3, 0.3) and
    // "0000" gives (-0.3, -0.3).
    const ComplexPoint points[8] = {{-0.3, 0.3}, {0.3, -0.3}, {-1, 1},    {0.3, -1},
                                    {-1, -1},    {1, 0.3},    {-0.3, -1}, {-0.3, -0.3}};
    for (int k = 0; k < kCarrierCount; ++k) {
        EXPECT_EQ(State().bitStrings[k], patterns[k]) << "carrier " << k + 1;
        EXPECT_EQ(panel.last.bitStrings[k], patterns[k]) << "carrier " << k + 1;
        EXPECT_TRUE(panel.last.verdicts[k].namesPattern) << "carrier " << k + 1;
        EXPECT_TRUE(panel.last.verdicts[k].onlyBits) << "carrier " << k + 1;
        EXPECT_EQ(State().constellation[k].re, points[k].re) << "carrier " << k + 1;
        EXPECT_EQ(State().constellation[k].im, points[k].im) << "carrier " << k + 1;
        EXPECT_EQ(panel.last.constellation[k].re, points[k].re) << "carrier " << k + 1;
        EXPECT_EQ(panel.last.constellation[k].im, points[k].im) << "carrier " << k + 1;
    }

    const double samples[8] = {-0.1625, -0.1625, -0.1625, 0.5673097,
                               -0.4875, -0.1625, 0.1625,  0.1076903};
    for (int m = 0; m < 8; ++m) {
        EXPECT_NEAR(State().timeSamples[m].re, samples[m], 5e-8);
        // The frame hands the same samples on, imaginary parts included.
        EXPECT_EQ(panel.last.timeSamples[m].re, State().timeSamples[m].re);
        EXPECT_EQ(panel.last.timeSamples[m].im, State().timeSamples[m].im);
    }
}

TEST_F(RandomTick, SevenTicksWalkTheTablesAndWrap) {
    // The first tick lands on index 1, and after index 5 the index wraps back to 0.
    const int expectedIndex[7] = {1, 2, 3, 4, 5, 0, 1};
    for (int tick = 0; tick < 7; ++tick) {
        Tick();
        const int index = expectedIndex[tick];
        EXPECT_EQ(State().randomIndex, index) << "tick " << tick + 1;
        EXPECT_EQ(State().wordA, State().randomWordsA[index]) << "tick " << tick + 1;
        EXPECT_EQ(State().wordB, State().randomWordsB[index]) << "tick " << tick + 1;
        for (int k = 0; k < 4; ++k) {
            // Carrier k + 1 takes nibble k of wordA, lowest nibble first, and carriers 5 to 8 take
            // the nibbles of wordB in the same way.
            const int nibbleA = (State().wordA >> (4 * k)) & 15;
            const int nibbleB = (State().wordB >> (4 * k)) & 15;
            EXPECT_EQ(State().bitStrings[k], NibbleBits(nibbleA));
            EXPECT_EQ(State().bitStrings[k + 4], NibbleBits(nibbleB));
        }
        // Every table word is below 32768, so the top carrier of each word starts with 0.
        EXPECT_EQ(State().bitStrings[3][0], '0');
        EXPECT_EQ(State().bitStrings[7][0], '0');
    }
}

TEST_F(RandomTick, RatesAtDefaultKnobs) {
    Tick();
    // The symbol lasts 896 + 28 = 924 µs at the default knobs.
    EXPECT_EQ(State().symbolRate, 1000000.0 / 924.0);
    // Four bits per symbol: 4 × 1e6 / 924 = 4329.004329 bit/s on each carrier, and eight carriers
    // give 34632.034632.
    EXPECT_NEAR(panel.last.carrierBitRate, 4329.004329, 1e-6);
    EXPECT_NEAR(panel.last.totalBitRate, 34632.034632, 1e-6);
    EXPECT_EQ(panel.last.totalBitRate, 8 * panel.last.carrierBitRate);
}

struct FrequencyCase {
    double ts;
    double tg;
    std::array<int, 8> hertz;
};

class CarrierFrequencies : public SimulatorTest,
                           public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(CarrierFrequencies, FollowTheKnobs) {
    SetKnobs(GetParam().ts, GetParam().tg);
    Tick();
    for (int k = 0; k < kCarrierCount; ++k) {
        EXPECT_EQ(panel.last.carrierFrequencies[k], GetParam().hertz[k]) << "carrier " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Knobs, CarrierFrequencies,
    ::testing::Values(FrequencyCase{896, 28, {1082, 2164, 3246, 4329, 5411, 6493, 7575, 8658}},
                      FrequencyCase{600, 20, {1612, 3225, 4838, 6451, 8064, 9677, 11290, 12903}},
                      FrequencyCase{970, 30, {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000}}),
    [](const ::testing::TestParamInfo<FrequencyCase>& info) {
        return "Ts" + std::to_string(int(info.param.ts)) + "Tg" +
               std::to_string(int(info.param.tg));
    });

} // namespace
} // namespace cofdm::testing
