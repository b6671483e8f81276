// The gain each carrier sees (the coefficient of its own current point), the
// normalisation of the channel's power, the echo's memory on the line, EVM
// and the carrier mask on the live link.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "cofdm/channel/echo_channel.h"
#include "cofdm/fft.h"
#include "cofdm/link/link_gains.h"
#include "cofdm/link/link_model.h"
#include "cofdm/sweep/sweep_link.h"
#include "link_fixture.h"

namespace cofdm {
namespace {

using test::circularResponse;
using test::distance;

LinkSettings echo(int delayUs, double gain, GuardFill fill, bool normalise = false) {
    LinkSettings s;
    s.echoDelayUs = delayUs;
    s.echoGain = gain;
    s.guardFill = fill;
    s.normalise = normalise;
    return s;
}

// With zeros as guard and an echo shorter than a hold (d = rho < hold), hold
// m >= 1 gets (hold - rho) / hold of its own sample and rho / hold of the one
// before; hold 0's share of the earlier sample falls on the guard (zeros) or
// the previous symbol. Carrier k's own gain is therefore
//   1 + g ((hold - rho) / hold + 7/8 rho / hold e^(-2 pi i k / 8)),
// where the circular response has 8/8: an eighth of the echo's second tap is
// interference, not gain.
ComplexPoint zerosGuardGain(int k, int rho, double g, int hold) {
    const double step = -2.0 * std::numbers::pi * k / kCarrierCount;
    return ComplexPoint{1.0 + g * (hold - rho) / hold, 0.0} +
           (g * 7.0 / 8.0 * rho / hold) * polar(1.0, step);
}

struct GainCase {
    const char* what;
    LinkSettings settings;
    SymbolTiming timing;
    int carrier;
    ComplexPoint expected;
};

class OwnGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(OwnGain, IsTheCoefficientOfTheCarriersOwnPoint) {
    const GainCase c = GetParam();
    const CarrierGain g = LinkModel(c.settings).carrierGains(c.timing)[c.carrier];
    EXPECT_LE(distance(g.gain, c.expected), 1e-12)
        << c.what << ": " << g.gain.re << " " << g.gain.im;
    EXPECT_FALSE(g.notch);
}

const SymbolTiming kDefault{28, 112};

INSTANTIATE_TEST_SUITE_P(
    Rows, OwnGain,
    ::testing::Values(
        // Off by 1/896 from H_k on every carrier.
        GainCase{"zeros 1 us gain 1, carrier 1", echo(1, 1.0, GuardFill::Zeros), kDefault, 0,
                 zerosGuardGain(0, 1, 1.0, 112)},
        GainCase{"zeros 1 us gain 1, carrier 4", echo(1, 1.0, GuardFill::Zeros), kDefault, 3,
                 zerosGuardGain(3, 1, 1.0, 112)},
        // "Porteuse 5": 1 + 12/112 - 7/8 100/112 = 0.3259 (-9.7 dB), where
        // H = 1 + 12/112 - 100/112 = 0.2143 (-13.4 dB).
        GainCase{"zeros 100 us gain 1, Porteuse 5",
                 echo(100, 1.0, GuardFill::Zeros),
                 kDefault,
                 4,
                 {1.0 + 12.0 / 112.0 - 7.0 / 8.0 * 100.0 / 112.0, 0.0}},
        // Ts 600, 75 µs: H_5 = 0 (a notch of the circular response), but an
        // eighth of the echo falls on the guard: the own gain is 1 - 7/8.
        GainCase{"zeros, echo of one hold, Porteuse 5",
                 echo(75, 1.0, GuardFill::Zeros),
                 SymbolTiming{28, 75},
                 4,
                 {1.0 / 8.0, 0.0}},
        // A prefix covering the echo: H_k itself; one hold of delay turns
        // carrier 2 by -45° (the echo comes late: e^(-2 pi i k d / T)).
        GainCase{"prefix, echo of one hold, carrier 2",
                 echo(10, 0.5, GuardFill::CyclicPrefix),
                 SymbolTiming{100, 10},
                 1,
                 {1.0 + 0.5 * std::sqrt(0.5), -0.5 * std::sqrt(0.5)}},
        GainCase{"prefix 20 us 0.5, carrier 3", echo(20, 0.5, GuardFill::CyclicPrefix), kDefault, 2,
                 circularResponse(20, 0.5, kDefault)[2]}));

TEST(OwnGain, ZerosOneMicrosecondIsOffByOne896thOnEveryCarrier) {
    const CarrierGains gains = LinkModel(echo(1, 1.0, GuardFill::Zeros)).carrierGains(kDefault);
    const auto h = circularResponse(1, 1.0, kDefault);
    for (int k = 0; k < kCarrierCount; ++k)
        EXPECT_NEAR(abs(gains[k].gain - h[k]), 1.0 / 896.0, 1e-12) << "carrier " << k;
}

// A unit point on "Porteuse 5" alone after silence, 100 µs gain 1, zeros:
// equalised, it comes back as exactly 1 (dividing by H_5 gave 1.52).
TEST(OwnGain, EqualisedOwnPointComesBackAsSent) {
    for (bool normalise : {false, true}) {
        LinkModel model(echo(100, 1.0, GuardFill::Zeros, normalise));
        TransmittedTick unit;
        unit.points[4] = {1.0, 0.0};
        InverseFft(kCarrierCount, unit.timeSamples.data(), unit.points.data());
        const TickReception reception = model.receive(unit, kDefault);
        EXPECT_LE(distance(reception.carriers[4].received, {1.0, 0.0}), 1e-12);
    }
}

struct MaskCase {
    LinkSettings settings;
    SymbolTiming timing;
    CarrierMask on;
};

class Normalisation : public ::testing::TestWithParam<MaskCase> {};

// On: the mean of |gain|^2 over the carriers on is one, each gain the own
// gain times one common scale. Off: the own gains, unscaled.
TEST_P(Normalisation, MakesTheActiveCarriersMeanPowerGainOne) {
    MaskCase c = GetParam();
    c.settings.carriersOn = c.on;
    c.settings.normalise = false;
    const CarrierGains raw = LinkModel(c.settings).carrierGains(c.timing);
    c.settings.normalise = true;
    const CarrierGains scaled = LinkModel(c.settings).carrierGains(c.timing);
    double sum = 0.0;
    int on = 0;
    for (int k = 0; k < kCarrierCount; ++k) {
        if (!c.on[k]) continue;
        sum += norm(scaled[k].gain);
        ++on;
    }
    EXPECT_NEAR(sum / on, 1.0, 1e-12);
    const double scale = abs(scaled[0].gain) / abs(raw[0].gain);
    for (int k = 0; k < kCarrierCount; ++k)
        EXPECT_LE(distance(scaled[k].gain, scale * raw[k].gain), 1e-12) << "carrier " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Normalisation,
    ::testing::Values(MaskCase{echo(20, 0.5, GuardFill::Zeros), kDefault, kAllCarriersOn},
                      MaskCase{echo(20, 0.5, GuardFill::CyclicPrefix), kDefault, kAllCarriersOn},
                      MaskCase{echo(100, 1.0, GuardFill::Zeros),
                               kDefault,
                               {true, true, true, true, false, true, true, true}},
                      MaskCase{echo(60, 0.7, GuardFill::CyclicPrefix),
                               SymbolTiming{21, 75},
                               {false, false, true, false, false, false, false, false}}));

// At 20 µs / 0.5 the echo adds nearly in phase (+3 dB on average without
// normalisation); with it the received points have the power of the sent ones.
TEST(Normalisation, OnByDefaultAndOffKeepsTheEchosPower) {
    EXPECT_TRUE(LinkSettings{}.normalise);
    const LinkSettings off = echo(20, 0.5, GuardFill::CyclicPrefix, false);
    double mean = 0.0;
    for (const CarrierGain& g : LinkModel(off).carrierGains(kDefault))
        mean += norm(g.gain) / 8;
    EXPECT_NEAR(10.0 * std::log10(mean), 3.0, 0.1);
}

// Without the equaliser the noise reaches each carrier unscaled; with it,
// scaled by 1 / |gain|.
TEST(NoiseScale, IsOneWithoutTheEqualiser) {
    BerSweepSettings s;
    s.link = echo(20, 0.5, GuardFill::CyclicPrefix, false);
    s.link.equalise = false;
    for (double scale : sweepLinkOperator(s).noiseScale)
        EXPECT_EQ(scale, 1.0);
    s.link.equalise = true;
    const auto gains = LinkModel(s.link).carrierGains(s.timing());
    const auto op = sweepLinkOperator(s);
    for (int k = 0; k < kCarrierCount; ++k)
        EXPECT_DOUBLE_EQ(op.noiseScale[k], 1.0 / abs(gains[k].gain));
}

// The line's memory: a ramp, then a silent symbol. The first d µs of the
// second symbol are the ramp's last d values times the echo gain, then silence.
TEST(EchoChannel, RemembersTheLastMicrosecondsSent) {
    for (int delay : {1, 28, 75, 100}) {
        LinkSettings settings = echo(delay, 0.5, GuardFill::Zeros);
        EchoChannel channel;
        GaussianNoise unused;
        const int length = 924;
        std::vector<ComplexPoint> ramp(length);
        for (int t = 0; t < length; ++t)
            ramp[t] = {t + 1.0, 0.5 * t};
        channel.pass(ramp, settings, 0.0, unused);
        const auto out = channel.pass(std::vector<ComplexPoint>(length), settings, 0.0, unused);
        for (int t = 0; t < length; ++t) {
            const ComplexPoint expected =
                t < delay ? 0.5 * ramp[length - delay + t] : ComplexPoint{};
            ASSERT_EQ(out[t], expected) << "delay " << delay << " µs " << t;
        }
    }
}

// EVM: the same 20 dB of noise gives the same EVM, sqrt(10^-2) = 10 %,
// whatever is sent. Over n = 1600 carrier-symbols the error energy is a sum
// of n exponential values: its relative spread is 1 / sqrt(n) = 2.5 %, the
// EVM's half that, 1.25 %; five of those is 0.63 points of percent.
TEST(Evm, IsTheSameWhateverIsSent) {
    const auto constant = [](const char* bits) {
        return [bits](std::mt19937&) {
            std::array<BitString, kCarrierCount> patterns;
            patterns.fill(bits);
            return test::tickOfPatterns(patterns);
        };
    };
    const std::function<TransmittedTick(std::mt19937&)> sources[] = {
        constant("0000"), constant("0011"), [](std::mt19937& e) { return test::randomTick(e); }};
    for (const auto& source : sources) {
        LinkSettings settings;
        settings.noiseOn = true;
        settings.snrDb = 20.0;
        LinkModel model(settings);
        std::mt19937 engine(4);
        for (int i = 0; i < 200; ++i)
            model.receive(source(engine), kDefault);
        EXPECT_NEAR(model.counters().evmPercent(), 10.0, 0.63);
    }
}

// No noise, no normalisation, no equaliser, an echo of 0 µs at 0.5: every
// point comes back 1.5 times as large, an error vector of half the point.
// The sixteen points once each have the constellation's mean energy: EVM 50 %.
TEST(Evm, HalfThePointIsFiftyPercent) {
    LinkSettings settings = echo(0, 0.5, GuardFill::Zeros);
    settings.equalise = false;
    LinkModel model(settings);
    for (int half = 0; half < 2; ++half) {
        std::array<BitString, kCarrierCount> patterns;
        for (int k = 0; k < kCarrierCount; ++k)
            patterns[k] = NibbleToBitString(8 * half + k);
        model.receive(test::tickOfPatterns(patterns), kDefault);
    }
    EXPECT_NEAR(model.counters().evmPercent(), 50.0, 1e-9);
}

// Errors on one carrier alone ("Porteuse 2"), by an echo beyond the guard
// that is not equalised: they are counted on that carrier.
TEST(CarrierMask, ErrorsAreCountedOnTheirOwnCarrier) {
    LinkSettings settings = echo(100, 1.0, GuardFill::Zeros);
    settings.equalise = false;
    settings.carriersOn = {false, true, false, false, false, false, false, false};
    LinkModel model(settings);
    std::mt19937 engine(6);
    for (int i = 0; i < 100; ++i)
        model.receive(test::randomTick(engine), kDefault);
    const ErrorCounters& counters = model.counters();
    ASSERT_GT(counters.bitErrors, 0);
    EXPECT_EQ(counters.carrierBitErrors[1], counters.bitErrors);
    EXPECT_EQ(counters.bits, 100 * 4);
}

} // namespace
} // namespace cofdm
