/*
 * Drives the simulator fixture tick by tick, switching between random and constant sources, and
 * checks both the simulator state and what the panel last received. The first constant tick primes
 * the carriers: it resets the selectors once and gives every carrier "0000", whatever the
 * selectors show. After that, constant ticks read the operator texts in inputs.selectorTexts. The
 * random sequence's index and words stay frozen while the constant source runs. A text that names
 * no pattern leaves its carrier's previous point in place but is still passed on to the state and
 * the panel, with a verdict.
 */
#include <string>

#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

using ConstantSource = SimulatorTest;

TEST_F(ConstantSource, FirstConstantTickResetsTheSelectors) {
    // Two random ticks must neither raise the reset flag nor count a panel reset, so the reset
    // seen later comes from the constant source alone.
    EXPECT_FALSE(Tick(2).resetSelectors); // random ticks leave the selectors alone
    EXPECT_EQ(panel.selectorResets, 0);
    UseConstantSource();
    // The selectors still show their captions: the first constant tick takes
    // "0000" for every carrier all the same.
    EXPECT_TRUE(Tick().resetSelectors);
    for (int k = 0; k < kCarrierCount; ++k) {
        EXPECT_EQ(State().bitStrings[k], "0000");
        EXPECT_EQ(panel.last.bitStrings[k], "0000");
        EXPECT_EQ(State().constellation[k].re, -0.3);
        EXPECT_EQ(State().constellation[k].im, -0.3);
    }
    EXPECT_TRUE(State().constantSourcePrimed);
}

TEST_F(ConstantSource, PrimesOnlyOnceEvenAcrossModeSwitches) {
    UseConstantSource();
    Tick();
    // The text is set after priming, so it has to survive three random and constant round trips; a
    // second priming would overwrite it with "0000" and raise selectorResets to 2.
    inputs.selectorTexts[4] = "1111";
    for (int round = 0; round < 3; ++round) {
        UseRandomSource();
        Tick();
        UseConstantSource();
        Tick(2);
    }
    EXPECT_EQ(panel.selectorResets, 1);
    EXPECT_EQ(State().bitStrings[4], "1111");
    EXPECT_EQ(State().constellation[4].re, 1.0);
}

TEST_F(ConstantSource, LeavesTheRandomSequenceWhereItStopped) {
    Tick(); // entry 1
    UseConstantSource();
    Tick(3);
    // One random tick moved randomIndex to 1 and loaded entry 1 of both random tables; the three
    // constant ticks leave the index and the words as they were, and the next random tick goes on
    // to entry 2.
    EXPECT_EQ(State().randomIndex, 1);
    EXPECT_EQ(State().wordA, 23368);
    EXPECT_EQ(State().wordB, 723);
    UseRandomSource();
    Tick();
    EXPECT_EQ(State().randomIndex, 2);
}

TEST_F(ConstantSource, RepeatsItselfWhileNothingChanges) {
    UseConstantSource();
    Tick();
    inputs.selectorTexts[0] = "0110";
    Tick();
    // The point and spectrum are captured once the new text has taken effect; a further tick with
    // unchanged inputs must reproduce them exactly, without resetting the selectors.
    const double re = panel.last.constellation[0].re;
    const std::vector<double> firstSpectrum = panel.last.spectrum;
    Tick();
    EXPECT_FALSE(panel.last.resetSelectors);
    EXPECT_EQ(panel.last.constellation[0].re, re);
    EXPECT_EQ(panel.last.spectrum, firstSpectrum);
}

struct TextCase {
    const char* name;
    std::string text;
    bool onlyBits;
};

class ConstantSourceText : public SimulatorTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ConstantSourceText, KeepsThePointAndPassesTheTextOn) {
    UseConstantSource();
    Tick();
    // "1011" first puts carrier 2 on a known point, (-1, 1); the parameter text must leave it
    // there and only replace the stored string.
    inputs.selectorTexts[2] = "1011";
    Tick();
    const std::string& text = GetParam().text;
    inputs.selectorTexts[2] = text;
    Tick();
    EXPECT_EQ(State().constellation[2].re, -1.0);
    EXPECT_EQ(State().constellation[2].im, 1.0);
    EXPECT_EQ(panel.last.constellation[2].re, -1.0);
    EXPECT_EQ(State().bitStrings[2], text);
    EXPECT_EQ(panel.last.bitStrings[2], text);
    // Judged as naming no pattern; made of 0s and 1s or not.
    EXPECT_FALSE(panel.last.verdicts[2].namesPattern);
    EXPECT_EQ(panel.last.verdicts[2].onlyBits, GetParam().onlyBits);
    // The neighbours carry on untouched.
    EXPECT_EQ(State().constellation[1].re, -0.3);
    EXPECT_EQ(State().constellation[3].re, -0.3);
    EXPECT_TRUE(panel.last.verdicts[1].namesPattern);
    EXPECT_EQ(panel.last.spectrum.size(), 13999u);
}

// The lambda turns each case name into the test name. onlyBits expects true for texts made only of
// '0' and '1', including the empty one and the five-digit one. EmbeddedNul passes its length of 4
// explicitly, so the nul is kept inside the string.
INSTANTIATE_TEST_SUITE_P(
    OperatorTexts, ConstantSourceText,
    ::testing::Values(TextCase{"Empty", "", true}, TextCase{"TwoDigits", "11", true},
                      TextCase{"Caption", "séquence 1", false}, TextCase{"OtherDigit", "2", false},
                      TextCase{"TrailingBlank", "0000 ", false},
                      TextCase{"FivePatternDigits", "00000", true},
                      TextCase{"TenThousandChars", std::string(10000, '7'), false},
                      TextCase{"InvalidUtf8", "\xC3\x28\xA0\xA1\xFF", false},
                      TextCase{"BinaryPrefix", "0b0101", false},
                      TextCase{"EmbeddedNul",
                               std::string("10\0"
                                           "1",
                                           4),
                               false}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace cofdm::testing
