// The error-rate sweep: its points, the measured rates against the exact
// ones, the same counts whatever the workers and however the range is split.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "cofdm/channel/echo_channel.h"
#include "cofdm/link/error_theory.h"
#include "cofdm/sweep/ber_csv.h"
#include "cofdm/sweep/ber_sweep.h"
#include "cofdm/sweep/fast_link_chain.h"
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
    ::testing::Values(RangeCase{0, 4, 1, {0, 1, 2, 3, 4}},
                      RangeCase{0, 1, 0.25, {0, 0.25, 0.5, 0.75, 1}},
                      RangeCase{0, 0.3, 0.1, {0, 0.1, 0.2, 0.3}}, // 3 * 0.1 is not 0.3 in binary
                      RangeCase{5, 5, 1, {5}}, RangeCase{0, 2.5, 1, {0, 1, 2}},
                      RangeCase{3, 2, 1, {}}, RangeCase{0, 2, 0, {}}, RangeCase{0, 2, -1, {}}));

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
        EXPECT_NEAR(static_cast<double>(p.errors), expected, 4.0 * std::sqrt(4.0 * expected))
            << p.snrDb << " dB";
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
            for (const auto& h : response)
                rate += theoreticalBitErrorRate(p.snrDb + 20.0 * std::log10(abs(h))) / 8;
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
    s.maxBitsPerPoint = 2'000'000; // several blocks at the top points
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
    for (const BerPoint& p : BerSweep(high).run())
        joined.push_back(p);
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
    s.maxBitsPerPoint = 100'010; // not a whole number of 32-bit symbols
    const auto points = BerSweep(s).run();
    ASSERT_EQ(points.size(), 4U);
    EXPECT_GE(points[0].errors, 50);
    EXPECT_LT(points[0].errors, 50 + 32); // stopped at the symbol that reached it
    EXPECT_EQ(points[3].bits, 100'032);   // the first whole symbol at or past the limit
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
    s.maxBitsPerPoint = 4'000'000'000'000; // would take hours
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

// A point's counts are its blocks' counts merged in order: whole blocks
// while the errors stay below the target, then the block that reaches it cut
// at the symbol where they do (a prefix of the same stream), or the bit limit.
TEST(BerSweep, PointIsItsBlocksMergedInOrderUnderTheStopRule) {
    BerSweepSettings s;
    s.snrMinDb = 10;
    s.snrMaxDb = 22;
    s.snrStepDb = 6;
    s.errorsPerPoint = 700; // two blocks at 16 dB, the bit limit at 22 dB
    s.maxBitsPerPoint = 600'000;
    s.link.echoDelayUs = 30;
    s.link.echoGain = 0.4;
    s.link.carriersOn = {true, false, true, true, true, true, true, true};
    s.threads = 2;
    const LinkOperator op = sweepLinkOperator(s);
    const std::vector<BerPoint> points = BerSweep(s).run();
    ASSERT_EQ(points.size(), 3U);
    for (const BerPoint& p : points) {
        const FastLinkChain chain(op, p.snrDb);
        const std::uint64_t key = pointStreamKey(s.link.seed, p.snrDb);
        const std::int64_t capSymbols = (s.maxBitsPerPoint + 27) / 28;
        ChainCounts total;
        for (std::int64_t block = 0; block * kSweepBlockSymbols < capSymbols; ++block) {
            const std::int64_t symbols =
                std::min(kSweepBlockSymbols, capSymbols - block * kSweepBlockSymbols);
            total += chain.run(sweepBlockStream(key, block), symbols,
                               s.errorsPerPoint - total.bitErrors);
            if (total.bitErrors >= s.errorsPerPoint) break;
        }
        EXPECT_EQ(p.bits, total.bits) << p.snrDb;
        EXPECT_EQ(p.errors, total.bitErrors) << p.snrDb;
        EXPECT_EQ(p.errorEvents, total.errorEvents) << p.snrDb;
        EXPECT_EQ(p.eventErrorSquares, total.eventErrorSquares) << p.snrDb;
        // The rate is over bits (28 a symbol with one carrier off), not symbols.
        EXPECT_EQ(p.bits % 28, 0);
        EXPECT_EQ(p.ber, static_cast<double>(p.errors) / static_cast<double>(p.bits));
    }
    EXPECT_GT(points[1].bits, 28 * kSweepBlockSymbols) << "the rule was tried across blocks";
    EXPECT_GE(points[1].errors, 700);
    EXPECT_LT(points[2].errors, 700);
    EXPECT_GE(points[2].bits, s.maxBitsPerPoint);
}

// Carriers off send nothing and are not counted, in the sweep too: in noise
// alone each carrier on works at the Es/N0 set, so the rate is still the
// exact one, now over 4 bits per carrier on.
TEST(BerSweep, CarriersOffAreNeitherSentNorCounted) {
    BerSweepSettings s;
    s.snrMinDb = 4;
    s.snrMaxDb = 10;
    s.snrStepDb = 3;
    s.errorsPerPoint = 2000;
    s.link.carriersOn = {false, false, true, false, false, false, false, true};
    s.link.carriersOn.fill(false);
    EXPECT_TRUE(BerSweep(s).run().empty());
    s.link.carriersOn = {false, false, true, false, false, false, false, true};
    for (const BerPoint& p : BerSweep(s).run()) {
        EXPECT_EQ(p.bits % 8, 0);
        const double expected = theoreticalBitErrorRate(p.snrDb) * static_cast<double>(p.bits);
        EXPECT_NEAR(static_cast<double>(p.errors), expected, 4.0 * std::sqrt(4.0 * expected))
            << p.snrDb;
        EXPECT_NE(p.settings.find("--carriers 00100001"), std::string::npos);
    }
}

// Normalised, an echo of 20 µs at 0.5 spreads the same mean power unevenly
// over the carriers: with a prefix (no interference) the curve cannot beat
// the flat channel's exact rate. Bit errors come up to four per wrong
// symbol, so a count's variance is at most four times its mean: 4 sigma of
// it is allowed below the theory.
TEST(BerSweep, NormalisedEchoInsideThePrefixCannotBeatTheFlatChannel) {
    BerSweepSettings s;
    s.snrMinDb = 6;
    s.snrMaxDb = 14;
    s.snrStepDb = 4;
    s.errorsPerPoint = 3000;
    s.link.echoDelayUs = 20;
    s.link.echoGain = 0.5;
    s.link.guardFill = GuardFill::CyclicPrefix;
    for (const BerPoint& p : BerSweep(s).run()) {
        const double floor = p.berTheory * static_cast<double>(p.bits);
        EXPECT_GE(static_cast<double>(p.errors), floor - 4.0 * std::sqrt(4.0 * floor)) << p.snrDb;
    }
}

// With zeros as guard the part of the echo that falls on the guard or comes
// from the previous symbol is interference: at 18 dB, where it weighs against
// the noise, the zeros' rate lies above the prefix's. With 4000 errors each,
// a rate's relative spread is at most sqrt(4 / 4000) = 3.2 % (four bits per
// wrong symbol at most), the difference's 4.5 %; the measured gap is about
// 16 % (0.40e-3 against 0.47e-3 bit errors per bit), some 3.5 of those.
TEST(BerSweep, ZerosAsGuardAddInterferenceToTheNormalisedEcho) {
    BerSweepSettings s;
    s.snrMinDb = s.snrMaxDb = 18;
    s.errorsPerPoint = 4000;
    s.maxBitsPerPoint = 100'000'000;
    s.link.echoDelayUs = 20;
    s.link.echoGain = 0.5;
    s.link.guardFill = GuardFill::CyclicPrefix;
    const BerPoint prefix = BerSweep(s).run().at(0);
    s.link.guardFill = GuardFill::Zeros;
    const BerPoint zeros = BerSweep(s).run().at(0);
    ASSERT_GE(prefix.errors, 4000);
    ASSERT_GE(zeros.errors, 4000);
    EXPECT_GT(zeros.ber, prefix.ber);
}

TEST(BerSweep, EbN0AxisReadsTheRangeInEbN0) {
    BerSweepSettings s;
    s.axis = SweepAxis::EbN0;
    s.snrMinDb = 2;
    s.snrMaxDb = 4;
    s.snrStepDb = 2;
    s.errorsPerPoint = 50;
    s.link.guardFill = GuardFill::CyclicPrefix;
    const std::vector<BerPoint> points = BerSweep(s).run();
    ASSERT_EQ(points.size(), 2U);
    EXPECT_EQ(points[0].ebN0Db, 2.0);
    EXPECT_NEAR(points[0].snrDb, 2.0 + 10.0 * std::log10(4.0) - 10.0 * std::log10(924.0 / 896.0),
                1e-12);
    EXPECT_DOUBLE_EQ(points[1].berTheory, theoreticalBitErrorRate(points[1].snrDb));
    // Keyed by the value as given: the same point alone gives the same line.
    BerSweepSettings alone = s;
    alone.snrMinDb = alone.snrMaxDb = 4;
    EXPECT_EQ(berCsvLine(BerSweep(alone).run().at(0)), berCsvLine(points[1]));
}

TEST(BerCsv, WritesDotsWhateverTheLocale) {
    const BerPoint p{.snrDb = 2.5,
                     .ebN0Db = -3.5,
                     .bits = 320,
                     .errors = 102,
                     .ber = 0.31875,
                     .berLow = 0.25,
                     .berHigh = 0.375,
                     .berTheory = 0.3188506,
                     .rawBer = 0.25,
                     .settings = "--snr 2.5:2.5:1"};
    EXPECT_EQ(berCsv({p}),
              "snr_db;bits;errors;ber;ber_theory;ber_low;ber_high;ebn0_db;settings;raw_ber\n"
              "2.5;320;102;3.187500e-01;3.188506e-01;2.500000e-01;3.750000e-01;-3.5;"
              "--snr 2.5:2.5:1;2.500000e-01\n");
    const BerPoint q{.snrDb = 11,
                     .ebN0Db = 5,
                     .bits = 10'000'000,
                     .berHigh = 1.5e-6,
                     .berTheory = 1.5e-9,
                     .settings = ""};
    EXPECT_EQ(
        berCsvLine(q),
        "11;10000000;0;0.000000e+00;1.500000e-09;0.000000e+00;1.500000e-06;5;;0.000000e+00\n");
}

} // namespace
} // namespace cofdm
