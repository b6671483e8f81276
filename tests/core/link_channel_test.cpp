// The channel and receiver without noise: a clean line, an echo inside and
// beyond the guard, with zeros or a cyclic prefix, and the computed response.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "cofdm/link/link_model.h"
#include "cofdm/receiver/carrier_gain.h"
#include "link_fixture.h"

namespace cofdm {
namespace {

using test::distance;
using test::randomTick;

// Symbol and guard durations in µs, as turned into a SymbolTiming by symbolTimingFromKnobs.
struct Knobs {
    double ts;
    double tg;
};

// The last pair is fractional, so the conversion gets non-integer input too.
constexpr Knobs kKnobs[] = {{896.0, 28.0}, {600.0, 20.0}, {1000.0, 30.0}, {607.9, 29.9}};

// Only Zeros is tested; every other fill is named CyclicPrefix.
std::string guardName(GuardFill fill) {
    return fill == GuardFill::Zeros ? "Zeros" : "CyclicPrefix";
}

// Runs `ticks` random ticks; returns the largest distance between a received
// and a sent point, and leaves the counters in `model`.
double largestPointError(LinkModel& model, SymbolTiming timing, int ticks, unsigned seed = 7) {
    // A fixed seed repeats the same ticks on every run. receive adds to the model's counters on
    // each call, so the caller reads the totals after the loop.
    std::mt19937 engine(seed);
    double largest = 0.0;
    for (int i = 0; i < ticks; ++i) {
        const TransmittedTick tick = randomTick(engine);
        const TickReception reception = model.receive(tick, timing);
        for (int k = 0; k < kCarrierCount; ++k) {
            largest = std::max(largest, distance(reception.carriers[k].received, tick.points[k]));
        }
    }
    return largest;
}

class CleanLine : public ::testing::TestWithParam<std::tuple<GuardFill, Knobs>> {};

TEST_P(CleanLine, GivesBackTheSentPoints) {
    const auto [fill, knobs] = GetParam();
    LinkSettings settings;
    settings.guardFill = fill;
    // A new model for each setting starts its counters at zero. On a clean line every gain is 1,
    // so the equaliser must change nothing.
    for (bool equalise : {true, false}) {
        settings.equalise = equalise;
        LinkModel model(settings);
        const SymbolTiming timing = symbolTimingFromKnobs(knobs.ts, knobs.tg);
        EXPECT_LE(largestPointError(model, timing, 20), 1e-12);
        // 20 ticks × 8 carriers × 4 bits = 640 bits.
        EXPECT_EQ(model.counters().bits, 20 * 8 * 4);
        EXPECT_EQ(model.counters().bitErrors, 0);
        EXPECT_EQ(model.counters().symbolErrors, 0);
        EXPECT_LT(model.counters().evmPercent(), 1e-10);
    }
}

// 2 fills × 4 knob pairs = 8 cases. The cast truncates 607.9 to 607, and the index keeps the names
// unique.
INSTANTIATE_TEST_SUITE_P(LinkModel, CleanLine,
                         ::testing::Combine(::testing::Values(GuardFill::Zeros,
                                                              GuardFill::CyclicPrefix),
                                            ::testing::ValuesIn(kKnobs)),
                         [](const auto& info) {
                             return guardName(std::get<0>(info.param)) + "_Ts" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param).ts)) +
                                    "_Tg" +
                                    std::to_string(static_cast<int>(std::get<1>(info.param).tg)) +
                                    "_" + std::to_string(info.index);
                         });

// Delay in whole µs and amplitude relative to the direct path.
struct Echo {
    int delayUs;
    double gain;
};

// Delays from 1 µs to the whole guard, gains up to just below 1.
constexpr Echo kEchoesInsideGuard[] = {{1, 0.5}, {7, 0.99}, {20, 0.3}, {28, 0.9}, {28, 0.999}};

class EchoInsideGuard : public ::testing::TestWithParam<Echo> {};

TEST_P(EchoInsideGuard, CyclicPrefixAndEqualisationLeaveNoError) {
    LinkSettings settings;
    settings.guardFill = GuardFill::CyclicPrefix;
    settings.echoDelayUs = GetParam().delayUs;
    settings.echoGain = GetParam().gain;
    LinkModel model(settings);
    // A guard of 28.9 µs covers every delay in the table, up to 28 µs.
    const SymbolTiming timing = symbolTimingFromKnobs(896.0, 28.9);
    // The bound is three decades looser than the clean line's 1e-12.
    EXPECT_LE(largestPointError(model, timing, 30), 1e-9);
    EXPECT_EQ(model.counters().bitErrors, 0);
    EXPECT_EQ(model.counters().symbolErrors, 0);
}

// With zeros, the first hold takes part of its echo from the guard instead of the symbol's end.
// The filter is then no longer circular and part of the echo leaks between carriers, so the points
// move even though nothing is beyond the guard.
TEST_P(EchoInsideGuard, ZerosAsGuardLeaveInterferenceBetweenCarriers) {
    LinkSettings settings;
    settings.guardFill = GuardFill::Zeros;
    settings.echoDelayUs = GetParam().delayUs;
    settings.echoGain = GetParam().gain;
    LinkModel model(settings);
    const SymbolTiming timing = symbolTimingFromKnobs(896.0, 28.9);
    EXPECT_GT(largestPointError(model, timing, 30), 1e-6);
    EXPECT_GT(model.counters().evmPercent(), 0.01);
}

// Delay 28 appears twice, so the index is appended.
INSTANTIATE_TEST_SUITE_P(LinkModel, EchoInsideGuard, ::testing::ValuesIn(kEchoesInsideGuard),
                         [](const auto& info) {
                             return "Delay" + std::to_string(info.param.delayUs) + "_" +
                                    std::to_string(info.index);
                         });

class EchoBeyondGuard : public ::testing::TestWithParam<std::tuple<GuardFill, int>> {};

// A 28 µs guard with delays of 29, 60 and 100 µs lets the previous symbol's tail reach into this
// one, whichever fill is used.
TEST_P(EchoBeyondGuard, LeavesInterferenceBetweenSymbols) {
    const auto [fill, delay] = GetParam();
    LinkSettings settings;
    settings.guardFill = fill;
    settings.echoDelayUs = delay;
    settings.echoGain = 0.5;
    LinkModel model(settings);
    const SymbolTiming timing = symbolTimingFromKnobs(896.0, 28.0);
    EXPECT_GT(largestPointError(model, timing, 30), 1e-6);
    EXPECT_GT(model.counters().evmPercent(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(LinkModel, EchoBeyondGuard,
                         ::testing::Combine(::testing::Values(GuardFill::Zeros,
                                                              GuardFill::CyclicPrefix),
                                            ::testing::Values(29, 60, 100)),
                         [](const auto& info) {
                             return guardName(std::get<0>(info.param)) + "_Delay" +
                                    std::to_string(std::get<1>(info.param));
                         });

// With a guard long enough for the echo, the received points without
// equalisation are H_k times the sent ones, H_k the textbook circular
// response, also for delays of one hold and more (lag q and q + 1); the gain
// the model reports is that H_k (no normalisation, so that it is H_k itself).
TEST(LinkModel, GainWithAPrefixCoveringTheEchoIsTheCircularResponse) {
    // Guard 100 µs, hold 10 µs: every delay below is covered. 37 gives q = 3, rho = 7. 80 gives q
    // = 8, a full turn, so the same as 0 delay. 100 gives q = 10, rho = 0, the same as 20.
    const SymbolTiming timing{100, 10};
    for (int delay : {0, 3, 10, 15, 37, 80, 100}) {
        LinkSettings settings;
        settings.guardFill = GuardFill::CyclicPrefix;
        settings.equalise = false;
        // No scaling and no division, so both the reported gain and the received point show H_k
        // bare.
        settings.normalise = false;
        settings.echoDelayUs = delay;
        settings.echoGain = 0.8;
        LinkModel model(settings);
        const auto response = test::circularResponse(delay, 0.8, timing);
        const CarrierGains gains = model.carrierGains(timing);
        // Reseeded per delay, so every delay sees the same five ticks.
        std::mt19937 engine(3);
        for (int k = 0; k < kCarrierCount; ++k) {
            EXPECT_LE(distance(gains[k].gain, response[k]), 1e-12)
                << "delay " << delay << " carrier " << k;
        }
        for (int i = 0; i < 5; ++i) {
            const TransmittedTick tick = randomTick(engine);
            const TickReception reception = model.receive(tick, timing);
            for (int k = 0; k < kCarrierCount; ++k) {
                EXPECT_LE(distance(reception.carriers[k].received, response[k] * tick.points[k]),
                          1e-12)
                    << "delay " << delay << " carrier " << k;
            }
        }
    }
}

// No echo: every gain is exactly 1 and the mean power is already 1, so normalising leaves it
// unchanged.
TEST(LinkModel, GainWithoutEchoIsFlat) {
    for (bool normalise : {false, true}) {
        LinkSettings settings;
        settings.normalise = normalise;
        for (const CarrierGain& g : LinkModel(settings).carrierGains(SymbolTiming{})) {
            EXPECT_EQ(g.gain, (ComplexPoint{1.0, 0.0}));
            EXPECT_FALSE(g.notch);
        }
    }
}

// Two of eight carriers off: 6 symbols counted, 6 × 4 = 24 bits.
TEST(LinkModel, CarriersSwitchedOffSendNothingAndAreNotCounted) {
    LinkModel model;
    std::mt19937 engine(11);
    TransmittedTick tick = randomTick(engine);
    tick.carrierOn[2] = false;
    tick.carrierOn[7] = false;
    const TickReception reception = model.receive(tick, SymbolTiming{});
    for (int k = 0; k < kCarrierCount; ++k) {
        if (tick.carrierOn[k]) {
            EXPECT_TRUE(reception.carriers[k].counted);
            EXPECT_LE(distance(reception.carriers[k].received, tick.points[k]), 1e-12);
        } else {
            EXPECT_FALSE(reception.carriers[k].counted);
            EXPECT_LE(distance(reception.carriers[k].received, ComplexPoint{}), 1e-12);
        }
    }
    EXPECT_EQ(model.counters().symbols, 6);
    EXPECT_EQ(model.counters().bits, 24);
}

TEST(LinkModel, PointThatIsNoPatternIsNotCounted) {
    LinkModel model;
    // The point (0, 0) is no pattern, so it is not counted.
    TransmittedTick tick; // every point (0, 0), as before the first mapping
    const TickReception reception = model.receive(tick, SymbolTiming{});
    for (const CarrierReception& carrier : reception.carriers)
        EXPECT_FALSE(carrier.counted);
    EXPECT_EQ(model.counters().symbols, 0);
    // With zero symbols counted, EVM and the bit error rate report 0 instead of dividing by zero.
    EXPECT_EQ(model.counters().evmPercent(), 0.0);
    EXPECT_EQ(model.counters().bitErrorRate(), 0.0);
}

TEST(LinkModel, ReceivedSignalIsTheGuardedSymbol) {
    LinkSettings settings;
    settings.guardFill = GuardFill::CyclicPrefix;
    LinkModel model(settings);
    std::mt19937 engine(5);
    const TransmittedTick tick = randomTick(engine);
    const SymbolTiming timing = symbolTimingFromKnobs(896.0, 28.0);
    const TickReception reception = model.receive(tick, timing);
    // 28 µs of guard plus 8 holds of 896 / 8 = 112 µs, one sample per µs: 924 samples.
    ASSERT_EQ(reception.receivedSignal.size(), 28u + 8u * 112u);
    // With no echo or noise, the prefix copies the end of the symbol, which is all held sample 7.
    for (int t = 0; t < 28; ++t) {
        EXPECT_EQ(reception.receivedSignal[t].re, tick.timeSamples[7].re) << "guard µs " << t;
    }
    for (int m = 0; m < 8; ++m) {
        // The first and last µs of each hold carry that hold's sample unchanged.
        EXPECT_EQ(reception.receivedSignal[28 + 112 * m].re, tick.timeSamples[m].re);
        EXPECT_EQ(reception.receivedSignal[28 + 112 * m + 111].im, tick.timeSamples[m].im);
    }
}

} // namespace
} // namespace cofdm
