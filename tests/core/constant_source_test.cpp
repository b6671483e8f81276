#include <string>

#include "simulator_fixture.h"

namespace cofdm::testing {
namespace {

using ConstantSource = SimulatorTest;

int SelectorResets(const FakePanel& panel) {
    int total = 0;
    for (const auto& selector : panel.selectors)
        total += selector->itemIndexWrites;
    return total;
}

TEST_F(ConstantSource, FirstConstantTickResetsTheSelectorsInOrder) {
    Tick(2); // random ticks leave the selectors alone
    EXPECT_EQ(SelectorResets(panel), 0);
    panel.log.events.clear();
    UseConstantSource();
    Tick();
    ASSERT_GE(panel.log.events.size(), 8u);
    for (int k = 0; k < kCarrierCount; ++k) {
        EXPECT_EQ(panel.log.events[k].target, "ComboBox" + std::to_string(k + 1));
        EXPECT_EQ(panel.log.events[k].action, "SetItemIndex");
        EXPECT_EQ(panel.log.events[k].a, 0.0);
        EXPECT_EQ(State().bitStrings[k], "0000");
        EXPECT_EQ(State().constellation[k].re, -0.3);
        EXPECT_EQ(State().constellation[k].im, -0.3);
    }
    EXPECT_TRUE(State().constantSourcePrimed);
}

TEST_F(ConstantSource, PrimesOnlyOnceEvenAcrossModeSwitches) {
    UseConstantSource();
    Tick();
    panel.selectors[4]->text = "1111";
    for (int round = 0; round < 3; ++round) {
        UseRandomSource();
        Tick();
        UseConstantSource();
        Tick(2);
    }
    EXPECT_EQ(SelectorResets(panel), 8);
    EXPECT_EQ(State().bitStrings[4], "1111");
    EXPECT_EQ(State().constellation[4].re, 1.0);
}

TEST_F(ConstantSource, LeavesTheRandomSequenceWhereItStopped) {
    Tick(); // entry 1
    UseConstantSource();
    Tick(3);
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
    panel.selectors[0]->text = "0110";
    Tick();
    const double re = panel.realReadouts[0]->value;
    const std::vector<PlotPoint> firstSpectrum = panel.spectrum.points;
    Tick();
    EXPECT_EQ(panel.realReadouts[0]->value, re);
    ASSERT_EQ(panel.spectrum.points.size(), firstSpectrum.size());
    for (std::size_t i = 0; i < firstSpectrum.size(); ++i) {
        ASSERT_EQ(panel.spectrum.points[i].y, firstSpectrum[i].y);
    }
}

struct TextCase {
    const char* name;
    std::string text;
};

class ConstantSourceText : public SimulatorTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ConstantSourceText, KeepsThePointAndPassesTheTextOn) {
    UseConstantSource();
    Tick();
    panel.selectors[2]->text = "1011";
    Tick();
    const std::string& text = GetParam().text;
    panel.selectors[2]->text = text;
    Tick();
    EXPECT_EQ(State().constellation[2].re, -1.0);
    EXPECT_EQ(State().constellation[2].im, 1.0);
    EXPECT_EQ(panel.realReadouts[2]->value, -1.0);
    EXPECT_EQ(State().bitStrings[2], text);
    EXPECT_EQ(panel.bitReadouts[2]->lastText, text);
    // The neighbours carry on untouched.
    EXPECT_EQ(State().constellation[1].re, -0.3);
    EXPECT_EQ(State().constellation[3].re, -0.3);
    EXPECT_EQ(panel.spectrum.points.size(), 13999u);
}

INSTANTIATE_TEST_SUITE_P(
    OperatorTexts, ConstantSourceText,
    ::testing::Values(TextCase{"Empty", ""}, TextCase{"TwoDigits", "11"},
                      TextCase{"Caption", "séquence 1"}, TextCase{"OtherDigit", "2"},
                      TextCase{"TrailingBlank", "0000 "}, TextCase{"FivePatternDigits", "00000"},
                      TextCase{"TenThousandChars", std::string(10000, '7')},
                      TextCase{"InvalidUtf8", "\xC3\x28\xA0\xA1\xFF"},
                      TextCase{"EmbeddedNul", std::string("10\0"
                                                          "1",
                                                          4)}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace cofdm::testing
