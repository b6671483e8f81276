// The sweep's batched chain against the channel and receiver model it stands
// for: the same received points without noise, the same noise statistics.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "cofdm/link/link_gains.h"
#include "cofdm/link/link_model.h"
#include "cofdm/sweep/fast_link_chain.h"
#include "cofdm/sweep/sweep_link.h"
#include "link_fixture.h"

namespace cofdm {
namespace {

struct ChannelCase {
    int echoDelayUs;
    double echoGain;
    bool cyclicPrefix;
    bool equalise;
    double tsUs;
    double tgUs;
    bool normalise = true;
    const char* carriers = "11111111";
};

BerSweepSettings sweepOf(const ChannelCase& c) {
    BerSweepSettings s;
    s.link.echoDelayUs = c.echoDelayUs;
    s.link.echoGain = c.echoGain;
    s.link.guardFill = c.cyclicPrefix ? GuardFill::CyclicPrefix : GuardFill::Zeros;
    s.link.equalise = c.equalise;
    s.link.normalise = c.normalise;
    for (int k = 0; k < kCarrierCount; ++k)
        s.link.carriersOn[k] = c.carriers[k] == '1';
    s.tsUs = c.tsUs;
    s.tgUs = c.tgUs;
    return s;
}

std::vector<SymbolPatterns> randomSymbols(int count, unsigned seed) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> nibble(0, 15);
    std::vector<SymbolPatterns> symbols(static_cast<std::size_t>(count));
    for (SymbolPatterns& symbol : symbols) {
        for (auto& value : symbol)
            value = static_cast<std::uint8_t>(nibble(engine));
    }
    return symbols;
}

TransmittedTick tickOf(const SymbolPatterns& symbol) {
    std::array<BitString, kCarrierCount> patterns;
    for (int k = 0; k < kCarrierCount; ++k)
        patterns[k] = NibbleToBitString(symbol[k]);
    return test::tickOfPatterns(patterns);
}

class NoiselessChain : public ::testing::TestWithParam<ChannelCase> {};

// 200 symbols (a few batches, so the line carries over between them) through
// both chains: every received point within 1e-12.
TEST_P(NoiselessChain, GivesTheModelsReceivedPoints) {
    const BerSweepSettings settings = sweepOf(GetParam());
    const std::vector<SymbolPatterns> symbols = randomSymbols(200, 7);
    const FastLinkChain chain(sweepLinkOperator(settings), 0.0, false);
    const std::vector<ReceivedPoints> fast = chain.receive(symbols);

    LinkModel model(sweepLinkSettings(settings));
    const SymbolTiming timing = settings.timing();
    ASSERT_EQ(fast.size(), symbols.size());
    for (std::size_t n = 0; n < symbols.size(); ++n) {
        const TickReception plain = model.receive(tickOf(symbols[n]), timing);
        for (int k = 0; k < kCarrierCount; ++k) {
            EXPECT_NEAR(fast[n][k].re, plain.carriers[k].received.re, 1e-12)
                << "symbol " << n << " carrier " << k;
            EXPECT_NEAR(fast[n][k].im, plain.carriers[k].received.im, 1e-12)
                << "symbol " << n << " carrier " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Channels, NoiselessChain,
    ::testing::Values(ChannelCase{0, 0.0, false, true, 896, 28},         // clean
                      ChannelCase{0, 0.0, true, true, 600, 20},          // clean, cyclic prefix
                      ChannelCase{10, 0.5, true, true, 896, 28},         // echo inside the prefix
                      ChannelCase{10, 0.5, false, true, 896, 28},        // inside a guard of zeros
                      ChannelCase{10, 0.5, true, false, 1000, 30},       // not equalised
                      ChannelCase{30, 0.8, true, true, 1000, 30},        // as long as the guard
                      ChannelCase{60, 0.7, true, true, 896, 28},         // beyond the guard
                      ChannelCase{100, 1.0, false, true, 600, 20},       // longest, gain 1
                      ChannelCase{56, 1.0, true, true, 896, 28},         // gain 1: deep fades
                      ChannelCase{0, 0.5, false, false, 700, 25},        // flat gain
                      ChannelCase{20, 0.5, false, true, 896, 28, false}, // not normalised
                      ChannelCase{20, 0.5, true, true, 896, 28, true, "11110111"}, // a carrier off
                      ChannelCase{75, 1.0, false, true, 600, 28, true,
                                  "00001000"}, // one carrier on
                      ChannelCase{45, 0.6, false, false, 896, 28, false, "01101101"}));

// The noise each carrier gets: variance and correlation between the axes of
// (received - noiseless), fast chain against the model, with an echo inside
// the prefix and equalisation (so each carrier's noise is scaled by 1 / |H_k|).
TEST(NoisyChain, AddsTheModelsNoisePerCarrier) {
    ChannelCase c{13, 0.6, true, true, 896, 28};
    BerSweepSettings settings = sweepOf(c);
    constexpr double kSnrDb = 10.0;
    constexpr int kSymbols = 3000;
    const std::vector<SymbolPatterns> symbols = randomSymbols(kSymbols, 11);
    const LinkOperator op = sweepLinkOperator(settings);
    const auto clean = FastLinkChain(op, kSnrDb, false).receive(symbols);
    const auto fast = FastLinkChain(op, kSnrDb, true).receive(symbols, {5, 0});

    LinkSettings noisy = sweepLinkSettings(settings);
    noisy.noiseOn = true;
    noisy.snrDb = kSnrDb;
    LinkModel model(noisy);
    const SymbolTiming timing = settings.timing();

    std::array<double, kCarrierCount> fastVar{}, plainVar{}, fastCross{}, plainCross{};
    for (int n = 0; n < kSymbols; ++n) {
        const TickReception plain = model.receive(tickOf(symbols[n]), timing);
        for (int k = 0; k < kCarrierCount; ++k) {
            const double fr = fast[n][k].re - clean[n][k].re, fi = fast[n][k].im - clean[n][k].im;
            const double pr = plain.carriers[k].received.re - clean[n][k].re;
            const double pi = plain.carriers[k].received.im - clean[n][k].im;
            fastVar[k] += (fr * fr + fi * fi) / kSymbols;
            plainVar[k] += (pr * pr + pi * pi) / kSymbols;
            fastCross[k] += fr * fi / kSymbols;
            plainCross[k] += pr * pi / kSymbols;
        }
    }
    // Within the prefix the gain is c H_k, c the normalisation.
    const auto response = test::circularResponse(c.echoDelayUs, c.echoGain, timing);
    const double scale = normalisationScale(response, kAllCarriersOn);
    for (int k = 0; k < kCarrierCount; ++k) {
        const double expected = 1.09 / std::pow(10.0, kSnrDb / 10.0) / norm(scale * response[k]);
        // The variance of a mean of n squares of Gaussians: 2 var^2 / n per
        // axis pair, about 2.6 % of the value here; 5 sigma.
        EXPECT_NEAR(fastVar[k], expected, 0.13 * expected) << "carrier " << k;
        EXPECT_NEAR(plainVar[k], expected, 0.13 * expected) << "carrier " << k;
        EXPECT_NEAR(fastCross[k], 0.0, 0.1 * expected) << "carrier " << k;
        EXPECT_NEAR(plainCross[k], 0.0, 0.1 * expected) << "carrier " << k;
    }
}

struct NoisyCase {
    ChannelCase channel;
    double snrDb; // where the bit error rate is a few percent
};

class NoisyChainRates : public ::testing::TestWithParam<NoisyCase> {};

// Fast = plain in distribution: 3000 random symbols through the model with
// its own noise and through the fast chain with its own; the bit error rates,
// the symbol error rates and the mean squared bit errors per wrong symbol
// agree within their statistical uncertainty. The rows hold interference
// between symbols and carriers, the normalisation on and off, carriers off.
TEST_P(NoisyChainRates, AgreeWithTheModel) {
    const NoisyCase c = GetParam();
    const BerSweepSettings settings = sweepOf(c.channel);
    constexpr int kSymbols = 3000;

    const ChainCounts fast =
        FastLinkChain(sweepLinkOperator(settings), c.snrDb).run({3, 0}, kSymbols, INT64_MAX);

    LinkSettings noisy = sweepLinkSettings(settings);
    noisy.noiseOn = true;
    noisy.snrDb = c.snrDb;
    LinkModel model(noisy);
    const std::vector<SymbolPatterns> symbols = randomSymbols(kSymbols, 17);
    for (const SymbolPatterns& symbol : symbols)
        model.receive(tickOf(symbol), settings.timing());
    const ErrorCounters& plain = model.counters();

    ASSERT_EQ(fast.bits, plain.bits);
    const double pFast = static_cast<double>(fast.bitErrors) / static_cast<double>(fast.bits);
    const double pPlain = plain.bitErrorRate();
    // Bit errors come up to four to a symbol: the variance of a rate is at
    // most 4 p / bits for each chain; the difference of two independent ones
    // has the sum. 4.5 sigma: a false alarm below 1e-5 per comparison.
    const double sigma = std::sqrt(4.0 * (pFast + pPlain) / static_cast<double>(plain.bits));
    EXPECT_GT(plain.bitErrors, 300);
    EXPECT_NEAR(pFast, pPlain, 4.5 * sigma);
    // Wrong carrier-symbols: binomial, variance below p / n for each.
    const double symbolsCounted = static_cast<double>(plain.symbols);
    const double serFast = static_cast<double>(fast.errorEvents) / symbolsCounted;
    EXPECT_NEAR(serFast, plain.symbolErrorRate(),
                4.5 * std::sqrt((serFast + plain.symbolErrorRate()) / symbolsCounted));
    // Bits per wrong symbol: between 1 and 4, so (e^2 summed) / events lies
    // between 1 and 16 and its mean over m events has a spread below 8 / sqrt(m).
    ASSERT_GT(fast.errorEvents, 0);
    const double squaresPerEvent =
        static_cast<double>(fast.eventErrorSquares) / static_cast<double>(fast.errorEvents);
    EXPECT_GE(squaresPerEvent, static_cast<double>(fast.bitErrors) / fast.errorEvents);
    EXPECT_LE(squaresPerEvent, 16.0);
}

INSTANTIATE_TEST_SUITE_P(
    Channels, NoisyChainRates,
    ::testing::Values(NoisyCase{{45, 0.4, false, false, 896, 28, false}, 8.0},
                      NoisyCase{{45, 0.4, false, true, 896, 28}, 8.0},
                      NoisyCase{{20, 0.5, true, true, 896, 28}, 8.0},
                      NoisyCase{{100, 1.0, false, true, 896, 28}, 10.0},
                      NoisyCase{{20, 0.5, false, true, 607.9, 21, true, "11110111"}, 8.0},
                      NoisyCase{{60, 0.7, true, true, 896, 28, false, "10000001"}, 6.0}));

// The stop at the error target: a lower limit counts a prefix of the run.
TEST(FastChain, StopsAtTheSymbolWhereTheErrorsReachTheLimit) {
    const FastLinkChain chain(LinkOperator::identity(), 5.0);
    const ChainCounts full = chain.run({9, 2}, 4096, INT64_MAX);
    ASSERT_GT(full.bitErrors, 500);
    for (std::int64_t limit : {1, 37, 100, 499}) {
        const ChainCounts cut = chain.run({9, 2}, 4096, limit);
        EXPECT_GE(cut.bitErrors, limit);
        const ChainCounts before = chain.run({9, 2}, cut.symbols - 1, INT64_MAX);
        EXPECT_LT(before.bitErrors, limit) << "the run went past the symbol that reached " << limit;
        EXPECT_LE(cut.symbols, full.symbols);
    }
}

} // namespace
} // namespace cofdm
