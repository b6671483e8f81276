#include "cofdm/link/error_theory.h"

#include <array>
#include <cmath>
#include <limits>

#include "cofdm/receiver/receiver.h"
#include "cofdm/transmitter/symbol_mapper.h"

namespace cofdm {

namespace {

constexpr std::array<double, 4> kLevels{-1.0, -0.3, 0.3, 1.0};
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::array<double, 5> kBoundaries{-kInfinity, -0.65, 0.0, 0.65, kInfinity};

// P(x > z) for a standard normal x.
double upperTail(double z) {
    return 0.5 * std::erfc(z / std::sqrt(2.0));
}

// P(low < x < high) for a standard normal x, computed from the tail that keeps
// small probabilities accurate.
double probabilityBetween(double low, double high) {
    if (low >= 0.0) return upperTail(low) - upperTail(high);
    if (high <= 0.0) return upperTail(-high) - upperTail(-low);
    return 1.0 - upperTail(-low) - upperTail(high);
}

// transition[a][b]: probability that level a is decided as level b on one axis.
using AxisTransitions = std::array<std::array<double, 4>, 4>;

AxisTransitions axisTransitions(double snrDb) {
    const double complexVariance = 1.09 / std::pow(10.0, snrDb / 10.0);
    const double sigma = std::sqrt(complexVariance / 2.0);
    AxisTransitions transition{};
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            transition[a][b] = probabilityBetween((kBoundaries[b] - kLevels[a]) / sigma,
                                                  (kBoundaries[b + 1] - kLevels[a]) / sigma);
        }
    }
    return transition;
}

int levelIndex(double level) {
    for (int i = 0; i < 4; ++i) {
        if (kLevels[i] == level) return i;
    }
    return 0;
}

struct Symbol {
    BitString pattern;
    int re = 0;
    int im = 0;
};

std::array<Symbol, 16> sixteenSymbols() {
    std::array<Symbol, 16> symbols;
    for (int value = 0; value < 16; ++value) {
        symbols[value].pattern = NibbleToBitString(value);
        const ComplexPoint point = PatternPoint(symbols[value].pattern).value_or(ComplexPoint{});
        symbols[value].re = levelIndex(point.re);
        symbols[value].im = levelIndex(point.im);
    }
    return symbols;
}

} // namespace

double theoreticalSymbolErrorRate(double snrDb) {
    const AxisTransitions transition = axisTransitions(snrDb);
    const std::array<Symbol, 16> symbols = sixteenSymbols();
    // 1 - P(correct) would lose the small rates to rounding: sum the wrong decisions.
    double wrong = 0.0;
    for (const Symbol& sent : symbols) {
        for (const Symbol& decided : symbols) {
            if (decided.pattern == sent.pattern) continue;
            wrong += transition[sent.re][decided.re] * transition[sent.im][decided.im];
        }
    }
    return wrong / 16.0;
}

double theoreticalBitErrorRate(double snrDb) {
    const AxisTransitions transition = axisTransitions(snrDb);
    const std::array<Symbol, 16> symbols = sixteenSymbols();
    double wrongBits = 0.0;
    for (const Symbol& sent : symbols) {
        for (const Symbol& decided : symbols) {
            const double probability =
                transition[sent.re][decided.re] * transition[sent.im][decided.im];
            wrongBits += probability * bitDifferences(sent.pattern, decided.pattern);
        }
    }
    return wrongBits / (16.0 * 4.0);
}

} // namespace cofdm
