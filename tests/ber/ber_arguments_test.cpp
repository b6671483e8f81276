// cofdm-ber's command line read into sweep settings: what each option sets,
// and a one-line reason for every argument it refuses.

#include <gtest/gtest.h>

#include <functional>

#include "ber_arguments.h"

namespace cofdm {
namespace {

struct GoodCase {
    std::vector<std::string> arguments;
    std::function<bool(const BerSweepSettings&)> holds;
    const char* what;
};

class GoodArguments : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodArguments, SetTheSweep) {
    const GoodCase& c = GetParam();
    const BerCommand command = readBerArguments(c.arguments);
    ASSERT_EQ(command.action, BerCommand::Action::Run) << command.message;
    EXPECT_TRUE(c.holds(command.settings)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodArguments,
    ::testing::Values(
        GoodCase{{}, [](const auto& s) { return s.snrMinDb == 0 && s.snrMaxDb == 20 && s.snrStepDb == 1 && s.errorsPerPoint == 100 && s.maxBitsPerPoint == 10'000'000 && s.equalise && !s.cyclicPrefix && s.seed == 1 && s.threads == 0; }, "defaults"},
        GoodCase{{"--snr", "2.5:7:0.5"}, [](const auto& s) { return s.snrMinDb == 2.5 && s.snrMaxDb == 7 && s.snrStepDb == 0.5; }, "range"},
        GoodCase{{"--snr=3:3:1"}, [](const auto& s) { return s.snrMinDb == 3 && s.snrMaxDb == 3; }, "one point, = form"},
        GoodCase{{"--errors", "1e3", "--max-bits", "2e9"}, [](const auto& s) { return s.errorsPerPoint == 1000 && s.maxBitsPerPoint == 2'000'000'000; }, "counts in exponent form"},
        GoodCase{{"--echo-delay", "10", "--echo-gain", "0.5", "--guard", "cp"}, [](const auto& s) { return s.echoDelayUs == 10 && s.echoGain == 0.5 && s.cyclicPrefix; }, "echo"},
        GoodCase{{"--guard", "zeros", "--no-equalise"}, [](const auto& s) { return !s.cyclicPrefix && !s.equalise; }, "zeros, no equaliser"},
        GoodCase{{"--ts", "600", "--tg", "30"}, [](const auto& s) { return s.tsUs == 600 && s.tgUs == 30; }, "knobs"},
        GoodCase{{"--seed", "42", "--threads", "3"}, [](const auto& s) { return s.seed == 42 && s.threads == 3; }, "seed, threads"},
        GoodCase{{"--snr", "-5:0:1"}, [](const auto& s) { return s.snrMinDb == -5; }, "negative SNR"}));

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
    EXPECT_EQ(command.message.find('\n'), std::string::npos) << "one line";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadArguments,
    ::testing::Values(BadCase{{"--bogus"}, "unknown option '--bogus'"}, BadCase{{"snr"}, "unknown option 'snr'"},
                      BadCase{{"--snr", "10:5:1"}, "above the maximum"}, BadCase{{"--snr", "0:5:0"}, "step must be above 0"},
                      BadCase{{"--snr", "0:5:-1"}, "step must be above 0"}, BadCase{{"--snr", "0:5"}, "min:max:step"},
                      BadCase{{"--snr", "a:5:1"}, "expects a number, not 'a'"}, BadCase{{"--snr", "0:5:1:2"}, "min:max:step"},
                      BadCase{{"--errors", "ten"}, "expects a number"}, BadCase{{"--errors", "0"}, "--errors must lie between"},
                      BadCase{{"--errors", "2.5"}, "whole number"}, BadCase{{"--max-bits", "nan"}, "expects a number"},
                      BadCase{{"--max-bits", "1e400"}, "expects a number"}, BadCase{{"--echo-delay", "101"}, "between 0 and 100"},
                      BadCase{{"--echo-gain", "1.5"}, "between 0 and 1"}, BadCase{{"--guard", "none"}, "cp or zeros"},
                      BadCase{{"--ts", "500"}, "between 600 and 1000"}, BadCase{{"--tg", "31"}, "between 20 and 30"},
                      BadCase{{"--seed", "0"}, "--seed must lie between"}, BadCase{{"--threads", "0"}, "--threads"},
                      BadCase{{"--errors"}, "needs a value"}, BadCase{{"--no-equalise=1"}, "unknown option"},
                      BadCase{{"--snr", ""}, "min:max:step"}));

TEST(Arguments, HelpAndVersionWinOverTheRest) {
    EXPECT_EQ(readBerArguments({"--snr", "0:1:1", "--help"}).action, BerCommand::Action::Help);
    EXPECT_EQ(readBerArguments({"--version"}).action, BerCommand::Action::Version);
    EXPECT_NE(berUsage().find("--snr MIN:MAX:STEP"), std::string::npos);
}

} // namespace
} // namespace cofdm
