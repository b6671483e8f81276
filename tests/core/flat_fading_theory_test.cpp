// The uncoded error rate in flat Rayleigh fading with perfect channel
// knowledge: the numerical average over the fading against the closed form
// for BPSK, and the one-decade-per-10-dB law on the panel's sixteen points.

#include <gtest/gtest.h>

#include <cmath>

#include "cofdm/channel/flat_fading_theory.h"
#include "cofdm/link/error_theory.h"

namespace cofdm {
namespace {

double bpskInNoise(double esN0Db) {
    return 0.5 * std::erfc(std::sqrt(std::pow(10.0, esN0Db / 10.0)));
}

// 1/2 (1 - sqrt(g / (1 + g))), written as 1/2 (1 / (1 + g)) / (1 + sqrt(g / (1 + g)))
// so that it keeps its digits when g is large.
double bpskInRayleigh(double esN0Db) {
    const double g = std::pow(10.0, esN0Db / 10.0);
    return 0.5 / (1.0 + g) / (1.0 + std::sqrt(g / (1.0 + g)));
}

// The integration's own error is about 1e-14 relative (see its header); the
// rest is libm's erfc, pow and exp, a few ulp each: 1e-10 leaves room for
// those and nothing for a wrong weight, node or range.
TEST(FlatFadingTheory, AveragesBpskToItsClosedForm) {
    for (double db : {-20.0, -10.0, 0.0, 5.0, 10.0, 20.0, 30.0, 40.0, 50.0}) {
        const double exact = bpskInRayleigh(db);
        EXPECT_NEAR(flatRayleighErrorRate(bpskInNoise, db), exact, 1e-10 * exact) << db << " dB";
    }
}

// At high mean SNR the average falls as 1 / SNR: each Q(sqrt(2 b g)) term of
// the noise-only rate averages to 1/2 (1 - sqrt(b G / (1 + b G))) =
// (1 / (4 b G)) (1 - 3 / (4 b G) + ...). The panel's smallest decision margin
// is 0.3 (level 0.3 against the threshold 0), b = 0.3^2 / 1.09 = 0.083, so the
// rate at 30 dB is 10 times the rate at 40 dB to within a factor
// (1 - 3/(4 b 1000)) / (1 - 3/(4 b 10^4)) = 0.992: the slope is 1 decade per
// 10 dB within log10(0.992) = -0.0036 (products of two tails fall as 1/G^2).
// Tolerance 0.01 decade.
TEST(FlatFadingTheory, PanelPointsFallOneDecadePer10Db) {
    const auto panelBer = [](double db) { return theoreticalBitErrorRate(db); };
    const double at30 = flatRayleighErrorRate(panelBer, 30.0);
    const double at40 = flatRayleighErrorRate(panelBer, 40.0);
    EXPECT_NEAR(std::log10(at30 / at40), 1.0, 0.01);
    // In noise alone the same 10 dB gain many decades: fading is what flattens it.
    EXPECT_GT(std::log10(theoreticalBitErrorRate(20.0) / theoreticalBitErrorRate(30.0)), 5.0);
}

} // namespace
} // namespace cofdm
