// cofdm-ber's command line read into sweep settings: what each option sets,
// and a one-line reason for every argument it refuses.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "ber_arguments.h"
#include "cofdm/sweep/ber_csv.h"
#include "cofdm/sweep/ber_sweep.h"

namespace cofdm {
namespace {

// One accepted command line, a predicate on the settings it must produce, and a label printed when
// the predicate fails.
struct GoodCase {
    std::vector<std::string> arguments;
    std::function<bool(const BerSweepSettings&)> holds;
    const char* what;
};

class GoodArguments : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodArguments, SetTheSweep) {
    const GoodCase& c = GetParam();
    const BerCommand command = readBerArguments(c.arguments);
    // ASSERT ends the case on a refusal and prints the parser's reason, so the predicate never
    // runs on the settings of an error.
    ASSERT_EQ(command.action, BerCommand::Action::Run) << command.message;
    EXPECT_TRUE(c.holds(command.settings)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodArguments,
    ::testing::Values(
        GoodCase{{},
                 [](const auto& s) {
                     // An empty command line gives the defaults: Es/N0 from 0 to 20 dB in steps of
                     // 1, 100 errors or 10 million bits per point, seed 1, threads 0, no code,
                     // interleaving on, the panel constellation, and noise-and-interference
                     // weighting.
                     return s.snrMinDb == 0 && s.snrMaxDb == 20 && s.snrStepDb == 1 &&
                            s.errorsPerPoint == 100 && s.maxBitsPerPoint == 10'000'000 &&
                            s.link.equalise && s.link.normalise &&
                            s.link.guardFill == GuardFill::Zeros &&
                            s.link.carriersOn == kAllCarriersOn && s.axis == SweepAxis::EsN0 &&
                            s.link.seed == 1 && s.threads == 0 && !s.link.code &&
                            s.link.interleave && s.link.constellation == LinkConstellation::Panel &&
                            s.link.stateWeight == StateWeight::NoiseAndInterference;
                 },
                 "defaults"},
        GoodCase{{"--code", "3/4", "--no-interleave", "--constellation", "gray"},
                 [](const auto& s) {
                     return s.link.code == coding::CodeRate::R3_4 && !s.link.interleave &&
                            s.link.constellation == LinkConstellation::Gray;
                 },
                 "coding"},
        GoodCase{{"--code=7/8", "--code", "none", "--constellation=panel", "--weight", "noise"},
                 [](const auto& s) {
                     // Options apply left to right. --code=7/8 is overwritten by the later --code
                     // none, which leaves link.code empty. Both the "--opt value" and
                     // "--opt=value" forms are read.
                     return !s.link.code && s.link.constellation == LinkConstellation::Panel &&
                            s.link.stateWeight == StateWeight::NoiseOnly;
                 },
                 "the last --code wins; none"},
        GoodCase{{"--code", "5/6", "--code", "2/3", "--weight", "interference"},
                 [](const auto& s) {
                     // The last of two space-separated --code values wins, and --weight
                     // interference selects NoiseAndInterference.
                     return s.link.code == coding::CodeRate::R2_3 &&
                            s.link.stateWeight == StateWeight::NoiseAndInterference;
                 },
                 "2/3"},
        GoodCase{{"--snr", "2.5:7:0.5"},
                 [](const auto& s) {
                     // --snr reads MIN:MAX:STEP, and each part may have a fractional part.
                     return s.snrMinDb == 2.5 && s.snrMaxDb == 7 && s.snrStepDb == 0.5;
                 },
                 "range"},
        GoodCase{{"--snr=3:3:1"},
                 [](const auto& s) { return s.snrMinDb == 3 && s.snrMaxDb == 3; },
                 "one point, = form"},
        GoodCase{{"--errors", "1e3", "--max-bits", "2e9"},
                 [](const auto& s) {
                     // Counts take exponent notation as long as the result is a whole number;
                     // "2.5" is refused below.
                     return s.errorsPerPoint == 1000 && s.maxBitsPerPoint == 2'000'000'000;
                 },
                 "counts in exponent form"},
        GoodCase{{"--echo-delay", "10", "--echo-gain", "0.5", "--guard", "cp"},
                 [](const auto& s) {
                     return s.link.echoDelayUs == 10 && s.link.echoGain == 0.5 &&
                            s.link.guardFill == GuardFill::CyclicPrefix;
                 },
                 "echo"},
        GoodCase{{"--guard", "zeros", "--no-equalise"},
                 [](const auto& s) {
                     return s.link.guardFill == GuardFill::Zeros && !s.link.equalise &&
                            s.link.normalise;
                 },
                 "zeros, no equaliser"},
        GoodCase{{"--no-normalise"},
                 [](const auto& s) { return !s.link.normalise && s.link.equalise; },
                 "no normalisation"},
        GoodCase{{"--carriers", "11110110"},
                 [](const auto& s) {
                     // The mask is read left to right, character i to carrier i. So "11110110"
                     // turns off the fifth and the eighth carriers.
                     return s.link.carriersOn ==
                            CarrierMask{true, true, true, true, false, true, true, false};
                 },
                 "Porteuse 1 first"},
        GoodCase{{"--carriers=00000001"},
                 [](const auto& s) {
                     return s.link.carriersOn ==
                            CarrierMask{false, false, false, false, false, false, false, true};
                 },
                 "one carrier, = form"},
        GoodCase{{"--axis", "ebn0", "--snr", "2:4:1"},
                 [](const auto& s) { return s.axis == SweepAxis::EbN0 && s.snrMinDb == 2; },
                 "Eb/N0 axis"},
        GoodCase{{"--axis", "esn0"},
                 [](const auto& s) { return s.axis == SweepAxis::EsN0; },
                 "Es/N0 axis"},
        GoodCase{{"--ts", "600", "--tg", "30"},
                 [](const auto& s) { return s.tsUs == 600 && s.tgUs == 30; },
                 "knobs"},
        GoodCase{{"--seed", "42", "--threads", "3"},
                 [](const auto& s) { return s.link.seed == 42 && s.threads == 3; },
                 "seed, threads"},
        GoodCase{
            {"--snr", "-5:0:1"}, [](const auto& s) { return s.snrMinDb == -5; }, "negative SNR"}));

// A refused command line and a fragment that the error message must contain.
struct BadCase {
    std::vector<std::string> arguments;
    const char* messagePart;
};

class BadArguments : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadArguments, AreRefusedWithAReason) {
    const BadCase& c = GetParam();
    const BerCommand command = readBerArguments(c.arguments);
    EXPECT_EQ(command.action, BerCommand::Action::Error);
    EXPECT_NE(command.message.find(c.messagePart), std::string::npos) << command.message;
    // Every reason must fit on one line.
    EXPECT_EQ(command.message.find('\n'), std::string::npos) << "one line";
}

// Parts left empty in --snr are reported as "not ''", while an empty --snr is reported as a format
// error. "1e400" overflows a double and is refused like "nan". Flags such as --no-equalise take no
// "=value". --merge after any other option is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, BadArguments,
    ::testing::Values(
        BadCase{{"--bogus"}, "unknown option '--bogus'"}, BadCase{{"snr"}, "unknown option 'snr'"},
        BadCase{{"--snr", "10:5:1"}, "above the maximum"},
        BadCase{{"--snr", "0:5:0"}, "step must be above 0"},
        BadCase{{"--snr", "0:5:-1"}, "step must be above 0"},
        BadCase{{"--snr", "0:5"}, "min:max:step"},
        BadCase{{"--snr", "a:5:1"}, "expects a number, not 'a'"},
        BadCase{{"--snr", "0:5:1:2"}, "min:max:step"},
        BadCase{{"--errors", "ten"}, "expects a number"},
        BadCase{{"--errors", "0"}, "--errors must lie between"},
        BadCase{{"--errors", "2.5"}, "whole number"},
        BadCase{{"--max-bits", "nan"}, "expects a number"},
        BadCase{{"--max-bits", "1e400"}, "expects a number"},
        BadCase{{"--echo-delay", "101"}, "between 0 and 100"},
        BadCase{{"--echo-gain", "1.5"}, "between 0 and 1"},
        BadCase{{"--guard", "none"}, "cp or zeros"},
        BadCase{{"--ts", "500"}, "between 600 and 1000"},
        BadCase{{"--tg", "31"}, "between 20 and 30"},
        BadCase{{"--seed", "0"}, "--seed must lie between"},
        BadCase{{"--threads", "0"}, "--threads"}, BadCase{{"--errors"}, "needs a value"},
        BadCase{{"--no-equalise=1"}, "unknown option"}, BadCase{{"--snr", ""}, "min:max:step"},
        BadCase{{"--snr", "0:101:1"}, "between -50 and 100, not 101"},
        BadCase{{"--snr", "-51:0:1"}, "between -50 and 100, not -51"},
        BadCase{{"--snr", ":5:1"}, "expects a number, not ''"},
        BadCase{{"--snr", "0::1"}, "expects a number, not ''"},
        BadCase{{"--snr", "0:5:"}, "expects a number, not ''"},
        BadCase{{"--carriers", "1111111"}, "eight 0 or 1"},
        BadCase{{"--carriers", "111111111"}, "eight 0 or 1"},
        BadCase{{"--carriers", "1111x111"}, "eight 0 or 1"},
        BadCase{{"--carriers", "00000000"}, "no carrier is on"},
        BadCase{{"--carriers"}, "needs a value"}, BadCase{{"--no-normalise=0"}, "unknown option"},
        BadCase{{"--axis", "snr"}, "esn0 or ebn0"}, BadCase{{"--axis", ""}, "esn0 or ebn0"},
        BadCase{{"--code", "1/3"}, "--code expects none, 1/2"},
        BadCase{{"--code", ""}, "--code expects none, 1/2"}, BadCase{{"--code"}, "needs a value"},
        BadCase{{"--no-interleave=1"}, "unknown option"},
        BadCase{{"--constellation", "qam"}, "panel or gray"},
        BadCase{{"--weight", "snr"}, "noise or interference"},
        BadCase{{"--blocks", "3"}, "FIRST:LAST"}, BadCase{{"--blocks", "1:2:3"}, "FIRST:LAST"},
        BadCase{{"--blocks", "5:2"}, "is after the last"},
        BadCase{{"--blocks", "-1:2"}, "--blocks must lie between"},
        BadCase{{"--blocks", "0:1.5"}, "whole number"}, BadCase{{"--blocks"}, "needs a value"},
        BadCase{{"--merge"}, "needs part files"},
        BadCase{{"--code", "1/2", "--merge", "a"}, "part files only"}));

// Splits on whitespace with no quoting, as a plain shell would. The settings column must therefore
// read back without quotes.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

// Each row's `settings` column fed back to the command line reproduces the
// row: every setting that changes the counts is in it, and written so that
// it reads back as the same number.
TEST(SettingsColumn, RunsTheRowAgain) {
    // Four sweeps that differ in echo, guard, axis, timing, normalisation, seed and carriers. Each
    // one covers 3.1, 6.1 and 9.1 dB, which gives the three rows asserted below.
    std::vector<BerSweepSettings> table(4);
    table[0].link.echoDelayUs = 20;
    table[0].link.echoGain = 0.5;
    table[0].link.carriersOn = {true, true, true, true, false, true, true, true};
    table[1].link.guardFill = GuardFill::CyclicPrefix;
    table[1].link.echoDelayUs = 100;
    table[1].link.echoGain = 0.3;
    table[1].axis = SweepAxis::EbN0;
    table[1].tsUs = 607.9;
    table[1].tgUs = 21.5;
    table[2].link.normalise = false;
    table[2].link.equalise = false;
    table[2].link.echoDelayUs = 45;
    // 0.1 + 0.2 is not the double 0.3. The column must write enough digits to read back the exact
    // value, or the rerun's echo gain, and with it its counts, would differ.
    table[2].link.echoGain = 0.1 + 0.2; // not a short decimal
    table[2].link.seed = 77;
    table[3].link.carriersOn = {false, true, false, false, false, false, false, false};
    for (BerSweepSettings& s : table) {
        s.snrMinDb = 3.1;
        s.snrMaxDb = 9.1;
        s.snrStepDb = 3;
        s.errorsPerPoint = 60;
        s.maxBitsPerPoint = 40'000;
    }
    // Left at its default, so the column must still reproduce the row, whether or not it writes a
    // setting that has its default value.
    table[3].maxBitsPerPoint = 10'000'000; // the default
    for (const BerSweepSettings& s : table) {
        const std::vector<BerPoint> rows = BerSweep(s).run();
        ASSERT_EQ(rows.size(), 3U);
        for (const BerPoint& row : rows) {
            // A row's settings are parsed as a fresh command line. The rerun must give exactly one
            // point, so the column describes a one-point range. It must also give the identical
            // CSV line, so the counts and the interval match exactly.
            const BerCommand again = readBerArguments(words(row.settings));
            ASSERT_EQ(again.action, BerCommand::Action::Run) << again.message;
            const std::vector<BerPoint> rerun = BerSweep(again.settings).run();
            ASSERT_EQ(rerun.size(), 1U) << row.settings;
            EXPECT_EQ(berCsvLine(rerun[0]), berCsvLine(row));
        }
    }
}

// --blocks makes a part of the sweep as set; --merge takes every argument
// after it as a part file, options included (they are file names there).
TEST(Arguments, BlocksAndMerge) {
    // --blocks gives Action::Part with both block bounds and still reads the other options.
    const BerCommand part = readBerArguments({"--blocks", "3:7", "--code", "1/2"});
    ASSERT_EQ(part.action, BerCommand::Action::Part) << part.message;
    EXPECT_EQ(part.firstBlock, 3);
    EXPECT_EQ(part.lastBlock, 7);
    EXPECT_EQ(part.settings.link.code, coding::CodeRate::R1_2);
    // After --merge, a trailing "--code" is taken as a file name, not as an option that needs a
    // value.
    const BerCommand merge = readBerArguments({"--merge", "a.part", "b.part", "--code"});
    ASSERT_EQ(merge.action, BerCommand::Action::Merge);
    EXPECT_EQ(merge.partFiles, (std::vector<std::string>{"a.part", "b.part", "--code"}));
}

// The coding options are in the settings column too.
TEST(SettingsColumn, CarriesTheCodingOptions) {
    // A single point at 12 dB with every coding option moved off its default, so a dropped option
    // would show up in the comparison.
    BerSweepSettings s;
    s.link.code = coding::CodeRate::R5_6;
    s.link.interleave = false;
    s.link.constellation = LinkConstellation::Gray;
    s.link.stateWeight = StateWeight::NoiseOnly;
    s.snrMinDb = s.snrMaxDb = 12;
    s.errorsPerPoint = 50;
    s.maxBitsPerPoint = 30'000;
    const std::vector<BerPoint> rows = BerSweep(s).run();
    ASSERT_EQ(rows.size(), 1U);
    const BerCommand again = readBerArguments(words(rows[0].settings));
    ASSERT_EQ(again.action, BerCommand::Action::Run) << again.message;
    // The whole link settings are compared, so each coding option must survive the round trip
    // through the column.
    EXPECT_EQ(again.settings.link, s.link);
    EXPECT_EQ(berCsvLine(BerSweep(again.settings).run().at(0)), berCsvLine(rows[0]));
}

TEST(Arguments, HelpAndVersionWinOverTheRest) {
    // --help wins even when it follows a valid option, and --version alone gives Version.
    EXPECT_EQ(readBerArguments({"--snr", "0:1:1", "--help"}).action, BerCommand::Action::Help);
    EXPECT_EQ(readBerArguments({"--version"}).action, BerCommand::Action::Version);
    // The usage text must name --snr with its MIN:MAX:STEP form.
    EXPECT_NE(berUsage().find("--snr MIN:MAX:STEP"), std::string::npos);
}

} // namespace
} // namespace cofdm
