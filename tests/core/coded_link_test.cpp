#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "cofdm/coding/frame_layout.h"
#include "cofdm/fft.h"
#include "cofdm/link/coded_link.h"
#include "cofdm/link/eb_n0.h"
#include "cofdm/link/error_theory.h"
#include "cofdm/link/link_model.h"
#include "cofdm/receiver/channel_state.h"

namespace cofdm {
namespace {

using coding::CodeRate;

constexpr SymbolTiming kTiming{28, 112};

LinkSettings coded(std::optional<CodeRate> code, LinkConstellation constellation,
                   bool interleave = true) {
    LinkSettings s;
    s.code = code;
    s.constellation = constellation;
    s.interleave = interleave;
    return s;
}

LinkSettings notch(LinkSettings s) {
    s.echoDelayUs = 100;
    s.echoGain = 1.0;
    s.guardFill = GuardFill::Zeros;
    return s;
}

void runFrames(LinkModel& model, int frames) {
    for (int i = 0; i < frames * coding::kFrameOfdmSymbols; ++i)
        model.receiveOwnSymbol(kTiming);
}

// Without noise on a clean line every source (every rate, both
// constellations, uncoded too) comes back whole, frame by frame, with the
// frame's information bits counted once.
TEST(CodedLink, CleanLineGivesEveryBitBack) {
    std::vector<std::optional<CodeRate>> codes{std::nullopt};
    for (CodeRate r : coding::kAllCodeRates)
        codes.push_back(r);
    for (const auto& code : codes) {
        for (LinkConstellation c : {LinkConstellation::Panel, LinkConstellation::Gray}) {
            for (const CarrierMask& on : {kAllCarriersOn, CarrierMask{1, 0, 1, 1, 0, 1, 1, 1}}) {
                LinkSettings s = coded(code, c);
                s.carriersOn = on;
                if (!s.ownSource()) continue;
                LinkModel model(s);
                runFrames(model, 2);
                const DecodedCounters& d = model.decodedCounters();
                SCOPED_TRACE(testing::Message() << (code ? coding::codeRateName(*code) : "none")
                                                << " " << static_cast<int>(c));
                EXPECT_EQ(d.frames, 2);
                EXPECT_EQ(d.infoBits, 2 * model.codedLink()->codec().infoBits());
                EXPECT_EQ(d.infoBitErrors, 0);
                EXPECT_EQ(model.counters().bitErrors, 0);
                EXPECT_EQ(model.counters().bits, 2 * 64 * 4 * (on == kAllCarriersOn ? 8 : 6));
            }
        }
    }
}

// The notch lesson: at 100 µs, gain 1, zeros and 20 dB, the echo beyond the
// guard leaves every carrier some interference and carrier 5 (|gain| 0.24)
// most of the raw errors. Rate 1/2 with the interleaver spreads carrier 5's
// bits thin and the weights mark them unreliable: the decoded BER falls more
// than tenfold below the raw one (about 30-fold with this seed, 20 frames).
// Without the interleaver a frame's bits on carrier 5 come in runs of four
// neighbours and the code cannot fill them: the decoded BER stays above a
// tenth of the raw one (about a fifth). Both margins are factors of 2 to 3
// on counts of several hundred errors.
TEST(CodedLink, InterleavedCodeFillsTheNotch) {
    auto decodedOverRaw = [](bool interleave) {
        LinkSettings s = notch(coded(CodeRate::R1_2, LinkConstellation::Panel, interleave));
        s.noiseOn = true;
        s.snrDb = 20.0;
        LinkModel model(s);
        runFrames(model, 20);
        const auto& perCarrier = model.counters().carrierBitErrors;
        EXPECT_EQ(std::max_element(perCarrier.begin(), perCarrier.end()) - perCarrier.begin(), 4);
        return model.decodedCounters().bitErrorRate() / model.counters().bitErrorRate();
    };
    EXPECT_LT(decodedOverRaw(true), 0.1);
    EXPECT_GT(decodedOverRaw(false), 0.1);
}

// Without noise the only blur is the interference: weights from the noise
// alone are then all alike (the floor) and tell the decoder nothing, while
// the interference term marks the weak carriers. The decoded errors differ
// by two orders of magnitude (about 1 in 1,300 against 1 in 10); a factor
// of 10 is asserted.
TEST(CodedLink, InterferenceTermMattersWhenNoiseIsLow) {
    auto decodedBer = [](StateWeight weight) {
        LinkSettings s = notch(coded(CodeRate::R1_2, LinkConstellation::Panel));
        s.stateWeight = weight;
        LinkModel model(s);
        runFrames(model, 20);
        return model.decodedCounters().bitErrorRate();
    };
    EXPECT_LT(10.0 * decodedBer(StateWeight::NoiseAndInterference),
              decodedBer(StateWeight::NoiseOnly));
}

// Eb/N0 charges the tail and the pad to the information bits: a frame of 8
// carriers at rate 1/2 carries 1018 bits in 512 carrier-symbols.
TEST(CodedLink, InformationBitsPerPointCountTheTail) {
    LinkSettings s = coded(CodeRate::R1_2, LinkConstellation::Gray);
    EXPECT_DOUBLE_EQ(informationBitsPerPoint(s), 1018.0 / 512.0);
    EXPECT_DOUBLE_EQ(informationBitsPerPoint(coded(std::nullopt, LinkConstellation::Gray)), 4.0);
    s.guardFill = GuardFill::CyclicPrefix;
    EXPECT_NEAR(ebN0OverEsN0Db(s, kTiming),
                -10.0 * std::log10(1018.0 / 512.0) + 10.0 * std::log10(924.0 / 896.0), 1e-12);
}

// The interference power the weights use is what the channel does: random
// points sent through the noiseless link, the part of carrier k's equalised
// value not due to its own point has mean power Es x interferencePerUnitEnergy.
// Over n = 4000 symbols the sample mean of a power whose spread is of the
// order of its mean has a relative standard error about 1 / sqrt(n) = 1.6 %:
// 6 % is about four of them.
TEST(ChannelState, InterferencePowerIsWhatTheChannelLeaks) {
    const LinkSettings s = notch(LinkSettings{});
    LinkModel model(s);
    const LinkOperator& op = model.linkOperator(kTiming);
    const Constellation& c = Constellation::panel();
    std::mt19937 rng(5);
    std::array<double, kCarrierCount> leaked{};
    constexpr int kSymbols = 4000;
    for (int n = 0; n < kSymbols; ++n) {
        TransmittedTick tick;
        for (int k = 0; k < kCarrierCount; ++k)
            tick.points[k] = c.point(static_cast<int>(rng() % 16));
        InverseFft(kCarrierCount, tick.timeSamples.data(), tick.points.data());
        const TickReception r = model.receive(tick, kTiming);
        for (int k = 0; k < kCarrierCount; ++k) {
            const ComplexPoint rest = r.carriers[k].received - op.current[k][k] * tick.points[k];
            leaked[k] += rest.re * rest.re + rest.im * rest.im;
        }
    }
    for (int k = 0; k < kCarrierCount; ++k) {
        const double expected = c.meanEnergy() * interferencePerUnitEnergy(op, k);
        EXPECT_NEAR(leaked[k] / kSymbols, expected, 0.06 * expected) << "carrier " << k + 1;
    }
    // Without an echo beyond the guard there is nothing to leak, and the
    // weights are |gain|^2 / N either way.
    LinkModel clean(LinkSettings{});
    const LinkOperator& cleanOp = clean.linkOperator(kTiming);
    const auto both = channelStateWeights(cleanOp, clean.carrierGains(kTiming), 0.1, 1.09,
                                          StateWeight::NoiseAndInterference);
    const auto noiseOnly = channelStateWeights(cleanOp, clean.carrierGains(kTiming), 0.1, 1.09,
                                               StateWeight::NoiseOnly);
    for (int k = 0; k < kCarrierCount; ++k) {
        EXPECT_NEAR(both[k], 10.0, 1e-9);
        EXPECT_NEAR(noiseOnly[k], 10.0, 1e-9);
    }
}

} // namespace
} // namespace cofdm
