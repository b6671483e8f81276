// The two-path moving channel: the paths' mean powers 1 and g^2, and the
// independence of its paths, of neighbouring streams and of neighbouring seeds.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "cofdm/channel/two_path_fading.h"

namespace cofdm {
namespace {

constexpr int kR = 20000;

// |h|^2 is exponential, its standard deviation equal to its mean: the mean
// over R realisations is within 5 / sqrt(R) of it.
TEST(TwoPathFading, PathsHaveMeanPowersOneAndEchoGainSquared) {
    constexpr double g = 0.5; // g^2 = 0.25 is far from g within the tolerance
    double direct = 0.0, echo = 0.0;
    for (int r = 0; r < kR; ++r) {
        const PathGains gains = TwoPathFading(2, r, g, 20, 60.0).gainsAt(7.0e4);
        direct += std::norm(gains.direct);
        echo += std::norm(gains.echo);
    }
    EXPECT_NEAR(direct / kR, 1.0, 5.0 / std::sqrt(kR));
    EXPECT_NEAR(echo / kR, g * g, 5.0 * g * g / std::sqrt(kR));
    const TwoPathFading noEcho(2, 0, 0.0, 20, 60.0);
    EXPECT_EQ(noEcho.gainsAt(100.0).echo, std::complex<double>{});
    EXPECT_EQ(noEcho.echoPath().meanPower(), 0.0);
}

// Gains that should be independent: E[a b*] = 0 with E|a b*|^2 = 1 for
// independent unit-power Gaussians, so the mean of a b* over R realisations
// has a circular spread of 1 / sqrt(R); |mean| > 5 / sqrt(R) has probability
// exp(-25).
TEST(TwoPathFading, PathsStreamsAndSeedsAreIndependent) {
    constexpr double kT = 3.3e5;
    std::complex<double> paths, streams, seeds;
    for (int r = 0; r < kR; ++r) {
        const TwoPathFading channel(9, 2 * r, 1.0, 20, 80.0);
        const PathGains gains = channel.gainsAt(kT);
        const PathGains nextStream = TwoPathFading(9, 2 * r + 1, 1.0, 20, 80.0).gainsAt(kT);
        const PathGains nextSeed = TwoPathFading(10, 2 * r, 1.0, 20, 80.0).gainsAt(kT);
        paths += gains.direct * std::conj(gains.echo);
        streams += gains.direct * std::conj(nextStream.direct);
        seeds += gains.echo * std::conj(nextSeed.echo);
    }
    const double tolerance = 5.0 / std::sqrt(kR);
    EXPECT_LT(std::abs(paths / static_cast<double>(kR)), tolerance);
    EXPECT_LT(std::abs(streams / static_cast<double>(kR)), tolerance);
    EXPECT_LT(std::abs(seeds / static_cast<double>(kR)), tolerance);
    // Nor is a block's channel drawn from the sequence its noise comes from.
    NormalGenerator noise(9, 0);
    EXPECT_NE(RayleighPath(1.0, 80.0, noise).gainAt(kT),
              TwoPathFading(9, 0, 1.0, 20, 80.0).gainsAt(kT).direct);
}

TEST(TwoPathFading, RunGivesEachPathsGains) {
    const TwoPathFading channel(4, 1, 0.7, 35, 120.0);
    EXPECT_EQ(channel.echoDelayUs(), 35);
    std::vector<std::complex<double>> direct(924), echo(924);
    channel.gainsFrom(1.0e5, direct, echo);
    for (int i = 0; i < 924; i += 7) {
        const PathGains gains = channel.gainsAt(1.0e5 + i);
        EXPECT_LT(std::abs(direct[i] - gains.direct), 1e-12) << i;
        EXPECT_LT(std::abs(echo[i] - gains.echo), 1e-12) << i;
    }
}

} // namespace
} // namespace cofdm
