// What one frame carries, and the verdict on the texts the carriers take.

#include <string>

#include "cofdm/transmitter/symbol_mapper.h"
#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

// A constant source maps every carrier to "0000", the point (-0.3, -0.3). The bit rate is 1e6 /
// 924 symbols per second (about 1082.3) times 4 bits, about 4329 bit/s.
TEST_F(SimulatorTest, OneConstantTickFillsEveryPartOfTheFrame) {
    UseConstantSource();
    const Frame& frame = Tick();
    EXPECT_TRUE(frame.resetSelectors);
    for (int k = 0; k < kCarrierCount; ++k) {
        EXPECT_EQ(frame.bitStrings[k], "0000");
        EXPECT_TRUE(frame.verdicts[k].namesPattern);
        EXPECT_EQ(frame.constellation[k].re, -0.3);
        EXPECT_TRUE(frame.carrierLeds[k]);
    }
    EXPECT_EQ(frame.carrierBitRate, 1000000.0 / 924 * 4);
    // Eight equal points: the first sample holds them all, the others are 0.
    EXPECT_DOUBLE_EQ(frame.timeSamples[0].re, -0.3);
    EXPECT_DOUBLE_EQ(frame.timeSamples[0].im, -0.3);
    // For m ≠ 0 the eight equal points times e^(2 pi i k m / 8) cancel. 1e-15 leaves room only for
    // rounding.
    for (int m = 1; m < kCarrierCount; ++m)
        EXPECT_NEAR(abs(frame.timeSamples[m]), 0.0, 1e-15);
    EXPECT_EQ(frame.traceSegment.size(), 1136u);
    EXPECT_FALSE(frame.traceWraps);
    EXPECT_EQ(frame.spectrum.size(), 13999u);
    EXPECT_EQ(frame.barLevels[0], 42);
    EXPECT_EQ(frame.carrierFrequencies[0], 1082);
}

// The name becomes the test's name. The two flags are the verdict expected for the text.
struct VerdictCase {
    const char* name;
    std::string text;
    bool namesPattern;
    bool onlyBits;
};

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

// The two flags are independent. onlyBits holds for any run of '0' and '1', even an empty one.
// namesPattern also needs exactly four of them. No trimming is done: a trailing blank or a "0b"
// prefix clears both.
TEST_P(Verdict, NamesAPatternOrIsMadeOfBits) {
    const SelectorVerdict verdict = JudgeSelectorText(GetParam().text);
    EXPECT_EQ(verdict.namesPattern, GetParam().namesPattern);
    EXPECT_EQ(verdict.onlyBits, GetParam().onlyBits);
}

INSTANTIATE_TEST_SUITE_P(Texts, Verdict,
                         ::testing::Values(VerdictCase{"Pattern", "0101", true, true},
                                           VerdictCase{"AllOnes", "1111", true, true},
                                           VerdictCase{"Empty", "", false, true},
                                           VerdictCase{"ShortBits", "101", false, true},
                                           VerdictCase{"FiveBits", "10101", false, true},
                                           VerdictCase{"Letters", "abcd", false, false},
                                           VerdictCase{"Caption", "séquence 1", false, false},
                                           VerdictCase{"BinaryPrefix", "0b01", false, false},
                                           VerdictCase{"PatternAndBlank", "0101 ", false, false}),
                         [](const ::testing::TestParamInfo<VerdictCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in test
                             // names, so each case's name must be so and unique.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace cofdm::testing
