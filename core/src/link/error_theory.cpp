/*
 * Computes exact symbol and bit error rates for hard decisions on a constellation in complex
 * Gaussian noise at a given SNR. Decisions are made axis by axis against the constellation's
 * thresholds, and noise on the two axes is independent. So the probability of deciding a given
 * pattern is the product of two one-axis transition probabilities. Both rates sum these over sent
 * and decided patterns, with every pattern equally likely.
 */
#include "cofdm/link/error_theory.h"

#include <array>
#include <cmath>
#include <limits>

namespace cofdm {

namespace {

constexpr int kLevels = Constellation::kLevels;

// P(x > z) for a standard normal x.
double upperTail(double z) {
    return 0.5 * std::erfc(z / std::sqrt(2.0));
}

// P(low < x < high) for a standard normal x, computed from the tail that keeps
// small probabilities accurate.
double probabilityBetween(double low, double high) {
    // When both bounds are at or above zero, the difference of two small upper tails keeps
    // precision. Bounds both below zero are mirrored into the same form. Only an interval
    // straddling zero subtracts the two tails from one.
    if (low >= 0.0) return upperTail(low) - upperTail(high);
    if (high <= 0.0) return upperTail(-high) - upperTail(-low);
    return 1.0 - upperTail(-low) - upperTail(high);
}

// transition[a][b]: probability that level a is decided as level b on one axis.
using AxisTransitions = std::array<std::array<double, kLevels>, kLevels>;

AxisTransitions axisTransitions(double snrDb, const Constellation& c) {
    // SNR is mean point energy over complex noise variance, split equally over the two axes. For
    // example, panel energy 1.09 at 10 dB gives a variance of 0.109 and a sigma of about 0.233.
    const double complexVariance = c.meanEnergy() / std::pow(10.0, snrDb / 10.0);
    const double sigma = std::sqrt(complexVariance / 2.0);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    std::array<double, kLevels + 1> boundaries{};
    boundaries[0] = -kInfinity;
    for (int i = 0; i < kLevels - 1; ++i)
        boundaries[i + 1] = c.thresholds()[i];
    boundaries[kLevels] = kInfinity;
    AxisTransitions transition{};
    for (int a = 0; a < kLevels; ++a) {
        for (int b = 0; b < kLevels; ++b) {
            // Level b's decision region runs from boundary b to boundary b + 1, with the outer
            // regions open. Both bounds are standardised around the sent level a.
            transition[a][b] = probabilityBetween((boundaries[b] - c.levels()[a]) / sigma,
                                                  (boundaries[b + 1] - c.levels()[a]) / sigma);
        }
    }
    return transition;
}

double decisionProbability(const AxisTransitions& t, const Constellation& c, int sent,
                           int decided) {
    const auto s = c.levelsOf(sent);
    const auto d = c.levelsOf(decided);
    return t[s.re][d.re] * t[s.im][d.im];
}

} // namespace

double theoreticalSymbolErrorRate(double snrDb, const Constellation& c) {
    const AxisTransitions transition = axisTransitions(snrDb, c);
    // 1 - P(correct) would lose the small rates to rounding: sum the wrong decisions.
    double wrong = 0.0;
    for (int sent = 0; sent < Constellation::kPoints; ++sent) {
        for (int decided = 0; decided < Constellation::kPoints; ++decided) {
            if (decided != sent) wrong += decisionProbability(transition, c, sent, decided);
        }
    }
    return wrong / Constellation::kPoints;
}

double theoreticalBitErrorRate(double snrDb, const Constellation& c) {
    const AxisTransitions transition = axisTransitions(snrDb, c);
    double wrongBits = 0.0;
    for (int sent = 0; sent < Constellation::kPoints; ++sent) {
        for (int decided = 0; decided < Constellation::kPoints; ++decided) {
            wrongBits +=
                decisionProbability(transition, c, sent, decided) * bitDifferences(sent, decided);
        }
    }
    // Averages over the equally likely patterns and over the bits each pattern carries.
    return wrongBits / (Constellation::kPoints * Constellation::kBitsPerPoint);
}

} // namespace cofdm
