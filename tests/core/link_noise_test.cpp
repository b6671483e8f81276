// The channel with noise: measured error rates against the exact ones, the
// noise level the receiver sees, and the same errors for the same seed.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "cofdm/link/error_theory.h"
#include "cofdm/link/link_model.h"
#include "link_fixture.h"

namespace cofdm {
namespace {

using test::randomTick;

// Switches the noise on with the given SNR and seed; every other field keeps the value a default
// LinkSettings has.
LinkSettings noiseOnly(double snrDb, std::uint64_t seed) {
    LinkSettings settings;
    settings.noiseOn = true;
    settings.snrDb = snrDb;
    settings.seed = seed;
    return settings;
}

// The transmitted patterns come from their own engine, so the same patternSeed replays the same
// symbols whatever the noise seed. The returned counters are the model's totals since construction
// or the last reset, not just this run's.
ErrorCounters runTicks(LinkModel& model, int ticks, SymbolTiming timing, unsigned patternSeed) {
    std::mt19937 engine(patternSeed);
    for (int i = 0; i < ticks; ++i)
        model.receive(randomTick(engine), timing);
    return model.counters();
}

// Higher SNR cases run more ticks so that enough bit errors still occur to meet the check for more
// than 100 of them.
struct NoiseCase {
    double snrDb;
    std::uint64_t seed;
    int ticks;
};

class NoiseOnly : public ::testing::TestWithParam<NoiseCase> {};

// Within five standard deviations of a binomial count (bits of one symbol are
// not independent, which the margin covers).
TEST_P(NoiseOnly, ErrorRatesAgreeWithTheExactOnes) {
    const NoiseCase c = GetParam();
    LinkModel model(noiseOnly(c.snrDb, c.seed));
    const ErrorCounters counters =
        runTicks(model, c.ticks, symbolTimingFromKnobs(896.0, 28.0), 1234);

    const double ser = theoreticalSymbolErrorRate(c.snrDb);
    // Standard deviation of a binomial proportion, sqrt(p (1 - p) / n), where n is the number of
    // carrier symbols counted.
    const double serSigma = std::sqrt(ser * (1.0 - ser) / counters.symbols);
    EXPECT_NEAR(counters.symbolErrorRate(), ser, 5.0 * serSigma) << "SNR " << c.snrDb;

    const double ber = theoreticalBitErrorRate(c.snrDb);
    const double berSigma = std::sqrt(ber * (1.0 - ber) / counters.bits) * 2.0;
    EXPECT_NEAR(counters.bitErrorRate(), ber, 5.0 * berSigma) << "SNR " << c.snrDb;
    // Too few errors would make the five-sigma bound meaningless, which is why 14 dB needs 12000
    // ticks.
    EXPECT_GT(counters.bitErrors, 100);
}

INSTANTIATE_TEST_SUITE_P(LinkModel, NoiseOnly,
                         ::testing::Values(NoiseCase{0.0, 1, 2000}, NoiseCase{6.0, 2, 3000},
                                           NoiseCase{10.0, 3, 4000}, NoiseCase{14.0, 4, 12000}),
                         [](const auto& info) {
                             // The name truncates the SNR to an integer, giving Snr0, Snr6, Snr10
                             // and Snr14.
                             return "Snr" + std::to_string(static_cast<int>(info.param.snrDb));
                         });

// The complex noise variance on each carrier after the FFT is 1.09 / SNR,
// whatever the symbol period.
TEST(LinkModel, NoiseOnACarrierHasTheChosenRatio) {
    for (double ts : {600.0, 1000.0}) {
        for (double snrDb : {0.0, 20.0}) {
            LinkModel model(noiseOnly(snrDb, 9));
            runTicks(model, 3000, symbolTimingFromKnobs(ts, 25.0), 77);
            // Dividing the accumulated squared error by the number of carrier symbols gives the
            // measured noise variance per carrier. 3000 ticks on eight carriers give the 24,000
            // samples.
            const double measured = model.counters().errorEnergy / model.counters().symbols;
            // 1.09 is the panel's mean symbol energy, so 0 dB expects 1.09 and 20 dB expects
            // 0.0109.
            const double expected = 1.09 / std::pow(10.0, snrDb / 10.0);
            // 24,000 carrier samples: the estimate is within about 1 %.
            EXPECT_NEAR(measured / expected, 1.0, 0.04) << "Ts " << ts << " SNR " << snrDb;
        }
    }
}

TEST(LinkModel, SameSeedAndSettingsGiveTheSameErrorsTickForTick) {
    LinkSettings settings = noiseOnly(8.0, 42);
    // An echo is added so the same-seed check also covers the echo path, not only the noise.
    settings.echoDelayUs = 40;
    settings.echoGain = 0.4;
    LinkModel first(settings);
    LinkModel second(settings);
    LinkModel otherSeed(noiseOnly(8.0, 43));
    std::mt19937 engine(8);
    bool seedsDiffer = false;
    for (int i = 0; i < 50; ++i) {
        const TransmittedTick tick = randomTick(engine);
        const SymbolTiming timing = symbolTimingFromKnobs(896.0, 28.0);
        const TickReception a = first.receive(tick, timing);
        const TickReception b = second.receive(tick, timing);
        const TickReception c = otherSeed.receive(tick, timing);
        for (int k = 0; k < kCarrierCount; ++k) {
            EXPECT_EQ(a.carriers[k].received.re, b.carriers[k].received.re);
            EXPECT_EQ(a.carriers[k].received.im, b.carriers[k].received.im);
            EXPECT_EQ(a.carriers[k].decidedPattern, b.carriers[k].decidedPattern);
            // A single differing real part on any carrier in any of the 50 ticks is enough to mark
            // the seeds as different.
            if (a.carriers[k].received.re != c.carriers[k].received.re) seedsDiffer = true;
        }
        // Compared after every tick, so a mismatch shows up at the first tick where the counts
        // part.
        EXPECT_EQ(first.counters().bitErrors, second.counters().bitErrors) << "tick " << i;
    }
    EXPECT_TRUE(seedsDiffer);
}

TEST(LinkModel, ResetStartsTheNoiseAgainFromTheSeed) {
    LinkModel model(noiseOnly(6.0, 5));
    const SymbolTiming timing = symbolTimingFromKnobs(896.0, 28.0);
    const ErrorCounters before = runTicks(model, 100, timing, 3);
    // Without errors in the first run, the equal counts after the reset would prove nothing.
    ASSERT_GT(before.bitErrors, 0);
    model.resetCounters();
    EXPECT_EQ(model.counters().bits, 0);
    EXPECT_EQ(model.counters().bitErrors, 0);
    // The same patternSeed replays the same symbols, so equal counts show that the noise restarted
    // from seed 5.
    const ErrorCounters after = runTicks(model, 100, timing, 3);
    EXPECT_EQ(after.bitErrors, before.bitErrors);
    EXPECT_EQ(after.carrierBitErrors, before.carrierBitErrors);
}

TEST(LinkModel, SettingChangeStartsTheCountsAgain) {
    LinkModel model(noiseOnly(6.0, 5));
    runTicks(model, 20, SymbolTiming{}, 3);
    ASSERT_GT(model.counters().bits, 0);
    LinkSettings same = model.settings();
    // Applying identical settings must leave the counts alone; only the changed SNR below clears
    // them.
    model.setSettings(same);
    EXPECT_GT(model.counters().bits, 0) << "an unchanged setting keeps the counts";
    same.snrDb = 7.0;
    model.setSettings(same);
    EXPECT_EQ(model.counters().bits, 0);
    EXPECT_EQ(model.counters().errorEnergy, 0.0);
}

TEST(LinkModel, PerCarrierErrorsAddUpToTheBitErrors) {
    LinkModel model(noiseOnly(4.0, 12));
    // At 4 dB over 200 ticks every carrier is expected to see at least one bit error.
    const ErrorCounters counters = runTicks(model, 200, SymbolTiming{}, 4);
    std::int64_t sum = 0;
    for (std::int64_t errors : counters.carrierBitErrors) {
        EXPECT_GT(errors, 0);
        sum += errors;
    }
    EXPECT_EQ(sum, counters.bitErrors);
    // Bit errors only occur inside wrong symbols, and a wrong symbol flips one to four of its four
    // bits, so symbolErrors <= bitErrors <= 4 × symbolErrors.
    EXPECT_LE(counters.symbolErrors, counters.bitErrors);
    EXPECT_GE(4 * counters.symbolErrors, counters.bitErrors);
}

} // namespace
} // namespace cofdm
