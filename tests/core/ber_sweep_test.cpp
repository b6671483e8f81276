// The error-rate sweep: its points, the measured rates against the exact
// ones, the same counts whatever the workers and however the range is split.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "cofdm/sweep/ber_csv.h"
#include "cofdm/sweep/ber_sweep.h"
#include "cofdm/channel/echo_channel.h"
#include "cofdm/link/error_theory.h"
#include "cofdm/sweep/sweep_link.h"
#include "link_fixture.h"

namespace cofdm {
namespace {

struct RangeCase {
    double min, max, step;
    std::vector<double> expected;
};

class SnrPoints : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SnrPoints, FollowTheRange) {
    const RangeCase c = GetParam();
    EXPECT_EQ(sweepSnrPoints(c.min, c.max, c.step), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SnrPoints,
    ::testing::Values(RangeCase{0, 4, 1, {0, 1, 2, 3, 4}}, RangeCase{0, 1, 0.25, {0, 0.25, 0.5, 0.75, 1}},
                      RangeCase{0, 0.3, 0.1, {0, 0.1, 0.2, 0.3}},  // 3 * 0.1 is not 0.3 in binary
                      RangeCase{5, 5, 1, {5}}, RangeCase{0, 2.5, 1, {0, 1, 2}}, RangeCase{3, 2, 1, {}},
                      RangeCase{0, 2, 0, {}}, RangeCase{0, 2, -1, {}}));

TEST(SnrPoints, AreTheSameNumberFromAnyRange) {
    EXPECT_EQ(sweepSnrPoints(0, 20, 0.1)[113], sweepSnrPoints(11.3, 12, 0.1)[0]);
    EXPECT_EQ(pointStreamKey(1, sweepSnrPoints(0, 20, 0.1)[113]), pointStreamKey(1, 11.3));
    EXPECT_NE(pointStreamKey(1, 11.3), pointStreamKey(2, 11.3));
    EXPECT_NE(pointStreamKey(1, 11.3), pointStreamKey(1, 11.301));
}

// The default sweep: at each point the count of bit errors lies within four
// standard deviations of the exact rate times the bits. A symbol error costs
// up to four bits, so the count's variance is at most four times its mean.
TEST(BerSweep, DefaultSweepFollowsTheExactRate) {
    const std::vector<BerPoint> points = BerSweep(BerSweepSettings{}).run();
    ASSERT_EQ(points.size(), 21U);
    for (const BerPoint& p : points) {
        const double expected = theoreticalBitErrorRate(p.snrDb) * static_cast<double>(p.bits);
        EXPECT_NEAR(static_cast<double>(p.errors), expected, 4.0 * std::sqrt(4.0 * expected)) << p.snrDb << " dB";
        EXPECT_DOUBLE_EQ(p.berTheory, theoreticalBitErrorRate(p.snrDb));
        EXPECT_TRUE(p.errors >= 100 || p.bits == 10'000'000) << p.snrDb << " dB";
    }
}

// With a cyclic prefix longer than the echo and equalisation, carrier k gets
// its point back with the noise divided by H_k: it works at SNR + 20 log|H_k|.
// The measured rate is the mean of the eight noise-only curves shifted so.
// Without normalisation, so that H_k is the textbook circular response.
TEST(BerSweep, EchoInsideThePrefixShiftsTheCurveByEachCarriersGain) {
    for (const auto& [delay, gain] : {std::pair{0, 0.4}, std::pair{10, 0.5}, std::pair{28, 0.9}}) {
        BerSweepSettings s;
        s.snrMinDb = 0;
        s.snrMaxDb = 12;
        s.snrStepDb = 3;
        s.errorsPerPoint = 2000;
        s.link.echoDelayUs = delay;
        s.link.echoGain = gain;
        s.link.guardFill = GuardFill::CyclicPrefix;
        s.link.normalise = false;
        const auto response = test::circularResponse(delay, gain, s.timing());
        for (const BerPoint& p : BerSweep(s).run()) {
            double rate = 0.0;
            for (const auto& h : response) rate += theoreticalBitErrorRate(p.snrDb + 20.0 * std::log10(abs(h))) / 8;
            const double expected = rate * static_cast<double>(p.bits);
            EXPECT_NEAR(static_cast<double>(p.errors), expected, 4.0 * std::sqrt(4.0 * expected))
                << "echo " << delay << " µs, gain " << gain << ", " << p.snrDb << " dB";
        }
    }
}

BerSweepSettings multiBlockSweep() {
    BerSweepSettings s;
    s.snrMinDb = 0;
    s.snrMaxDb = 16;
    s.snrStepDb = 2;
    s.errorsPerPoint = 300;
    s.maxBitsPerPoint = 2'000'000;  // several blocks at the top points
    s.link.echoDelayUs = 40;
    s.link.echoGain = 0.3;
    return s;
}

TEST(BerSweep, GivesTheSameCountsWhateverTheWorkers) {
    BerSweepSettings s = multiBlockSweep();
    s.threads = 1;
    const std::string one = berCsv(BerSweep(s).run());
    for (int threads : {2, 4, 7}) {
        s.threads = threads;
        EXPECT_EQ(berCsv(BerSweep(s).run()), one) << threads << " workers";
    }
}

TEST(BerSweep, SplitRangesGiveTheLinesOfOneRun) {
    BerSweepSettings whole = multiBlockSweep();
    BerSweepSettings low = whole, high = whole;
    low.snrMaxDb = 6;
    high.snrMinDb = 8;
    std::vector<BerPoint> joined = BerSweep(low).run();
    for (const BerPoint& p : BerSweep(high).run()) joined.push_back(p);
    EXPECT_EQ(berCsv(joined), berCsv(BerSweep(whole).run()));
}

TEST(BerSweep, OtherSeedOtherCounts) {
    BerSweepSettings s = multiBlockSweep();
    const std::string first = berCsv(BerSweep(s).run());
    s.link.seed = 2;
    EXPECT_NE(berCsv(BerSweep(s).run()), first);
}

TEST(BerSweep, StopsAtTheErrorTargetOrTheBitLimit) {
    BerSweepSettings s;
    s.snrMinDb = 0;
    s.snrMaxDb = 30;
    s.snrStepDb = 10;
    s.errorsPerPoint = 50;
    s.maxBitsPerPoint = 100'010;  // not a whole number of 32-bit symbols
    const auto points = BerSweep(s).run();
    ASSERT_EQ(points.size(), 4U);
    EXPECT_GE(points[0].errors, 50);
    EXPECT_LT(points[0].errors, 50 + 32);  // stopped at the symbol that reached it
    EXPECT_EQ(points[3].bits, 100'032);  // the first whole symbol at or past the limit
    EXPECT_EQ(points[3].errors, 0);
}

TEST(BerSweep, ReportsProgressAndEachPointOnce) {
    BerSweepSettings s = multiBlockSweep();
    std::vector<int> done;
    std::vector<double> fractions;
    BerSweepObserver observer;
    observer.pointDone = [&](int index, const BerPoint&) { done.push_back(index); };
    observer.progress = [&](double f) { fractions.push_back(f); };
    BerSweep(s).run(observer);
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_FALSE(fractions.empty());
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    EXPECT_DOUBLE_EQ(fractions.back(), 1.0);
}

TEST(BerSweep, StopFlagEndsTheRunWithTheCompletePointsOnly) {
    BerSweepSettings s;
    s.snrMinDb = 0;
    s.snrMaxDb = 40;
    s.maxBitsPerPoint = 4'000'000'000'000;  // would take hours
    s.errorsPerPoint = 1'000'000'000;
    std::atomic<bool> stop{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop = true;
    });
    const auto points = BerSweep(s).run({}, &stop);
    stopper.join();
    EXPECT_TRUE(points.empty());
}

TEST(BerCsv, WritesDotsWhateverTheLocale) {
    const BerPoint p{.snrDb = 2.5, .ebN0Db = -3.5, .bits = 320, .errors = 102, .ber = 0.31875,
                     .berTheory = 0.3188506, .settings = "--snr 2.5:2.5:1"};
    EXPECT_EQ(berCsv({p}), "snr_db;bits;errors;ber;ber_theory;ebn0_db;settings\n"
                           "2.5;320;102;3.187500e-01;3.188506e-01;-3.5;--snr 2.5:2.5:1\n");
    const BerPoint q{.snrDb = 11, .ebN0Db = 5, .bits = 10'000'000, .berTheory = 1.5e-9, .settings = ""};
    EXPECT_EQ(berCsvLine(q), "11;10000000;0;0.000000e+00;1.500000e-09;5;\n");
}

} // namespace
} // namespace cofdm
