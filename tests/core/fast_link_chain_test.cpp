// The sweep's batched chain against the channel and receiver model it stands
// for: the same received points without noise, the same noise statistics.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "cofdm/sweep/fast_link_chain.h"
#include "cofdm/link/link_model.h"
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
};

BerSweepSettings sweepOf(const ChannelCase& c) {
    BerSweepSettings s;
    s.echoDelayUs = c.echoDelayUs;
    s.echoGain = c.echoGain;
    s.cyclicPrefix = c.cyclicPrefix;
    s.equalise = c.equalise;
    s.tsUs = c.tsUs;
    s.tgUs = c.tgUs;
    return s;
}

std::vector<SymbolPatterns> randomSymbols(int count, unsigned seed) {
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> nibble(0, 15);
    std::vector<SymbolPatterns> symbols(static_cast<std::size_t>(count));
    for (SymbolPatterns& symbol : symbols) {
        for (auto& value : symbol) value = static_cast<std::uint8_t>(nibble(engine));
    }
    return symbols;
}

TransmittedTick tickOf(const SymbolPatterns& symbol) {
    std::array<BitString, kCarrierCount> patterns;
    for (int k = 0; k < kCarrierCount; ++k) patterns[k] = NibbleToBitString(symbol[k]);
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
    const SymbolTiming timing = sweepTiming(settings);
    ASSERT_EQ(fast.size(), symbols.size());
    for (std::size_t n = 0; n < symbols.size(); ++n) {
        const TickReception plain = model.receive(tickOf(symbols[n]), timing);
        for (int k = 0; k < kCarrierCount; ++k) {
            EXPECT_NEAR(fast[n][k].re, plain.carriers[k].received.re, 1e-12) << "symbol " << n << " carrier " << k;
            EXPECT_NEAR(fast[n][k].im, plain.carriers[k].received.im, 1e-12) << "symbol " << n << " carrier " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Channels, NoiselessChain,
    ::testing::Values(ChannelCase{0, 0.0, false, true, 896, 28},     // clean
                      ChannelCase{0, 0.0, true, true, 600, 20},      // clean, cyclic prefix
                      ChannelCase{10, 0.5, true, true, 896, 28},     // echo inside the prefix
                      ChannelCase{10, 0.5, false, true, 896, 28},    // inside a guard of zeros
                      ChannelCase{10, 0.5, true, false, 1000, 30},   // not equalised
                      ChannelCase{30, 0.8, true, true, 1000, 30},    // as long as the guard
                      ChannelCase{60, 0.7, true, true, 896, 28},     // beyond the guard
                      ChannelCase{100, 1.0, false, true, 600, 20},   // longest, gain 1
                      ChannelCase{56, 1.0, true, true, 896, 28},     // gain 1: notches
                      ChannelCase{0, 0.5, false, false, 700, 25}));  // flat gain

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
    const SymbolTiming timing = sweepTiming(settings);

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
    const auto response = channelResponse(sweepLinkSettings(settings), timing);
    for (int k = 0; k < kCarrierCount; ++k) {
        const double expected = 1.09 / std::pow(10.0, kSnrDb / 10.0) / std::norm(response[k]);
        // The variance of a mean of n squares of Gaussians: 2 var^2 / n per
        // axis pair, about 2.6 % of the value here; 5 sigma.
        EXPECT_NEAR(fastVar[k], expected, 0.13 * expected) << "carrier " << k;
        EXPECT_NEAR(plainVar[k], expected, 0.13 * expected) << "carrier " << k;
        EXPECT_NEAR(fastCross[k], 0.0, 0.1 * expected) << "carrier " << k;
        EXPECT_NEAR(plainCross[k], 0.0, 0.1 * expected) << "carrier " << k;
    }
}

// With interference between symbols and carriers (echo beyond a guard of
// zeros, not equalised), the error rates of both chains agree within their
// statistical uncertainty.
TEST(NoisyChain, CountsTheModelsErrorRateUnderInterference) {
    BerSweepSettings settings = sweepOf({45, 0.4, false, false, 896, 28});
    constexpr double kSnrDb = 8.0;
    constexpr int kSymbols = 6000;

    const ChainCounts fast = FastLinkChain(sweepLinkOperator(settings), kSnrDb).run({3, 0}, kSymbols, INT64_MAX);

    LinkSettings noisy = sweepLinkSettings(settings);
    noisy.noiseOn = true;
    noisy.snrDb = kSnrDb;
    LinkModel model(noisy);
    const std::vector<SymbolPatterns> symbols = randomSymbols(kSymbols, 17);
    for (const SymbolPatterns& symbol : symbols) model.receive(tickOf(symbol), sweepTiming(settings));
    const ErrorCounters& plain = model.counters();

    ASSERT_EQ(fast.bits(), plain.bits);
    const double pFast = static_cast<double>(fast.bitErrors) / fast.bits();
    const double pPlain = plain.bitErrorRate();
    // Bit errors come up to four to a symbol: variance at most 4 p / bits each.
    const double sigma = std::sqrt(4.0 * (pFast + pPlain) / plain.bits);
    EXPECT_GT(plain.bitErrors, 1000);
    EXPECT_NEAR(pFast, pPlain, 4.0 * sigma);
    const double serFast = static_cast<double>(fast.symbolErrors) / (fast.symbols * kCarrierCount);
    EXPECT_NEAR(serFast, plain.symbolErrorRate(), 4.0 * std::sqrt(2.0 * serFast / plain.symbols));
}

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
