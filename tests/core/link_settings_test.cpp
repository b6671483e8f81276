// Settings clamp to their ranges, and nothing becomes NaN at their ends.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "cofdm/link/constellation.h"
#include "cofdm/link/error_theory.h"
#include "cofdm/link/link_model.h"
#include "cofdm/transmitter/symbol_mapper.h"
#include "link_fixture.h"

namespace cofdm {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ClampCase {
    double snrDb;
    int delayUs;
    double gain;
    std::uint64_t seed;
    double snrExpected;
    int delayExpected;
    double gainExpected;
    std::uint64_t seedExpected;
};

class Clamping : public ::testing::TestWithParam<ClampCase> {};

TEST_P(Clamping, EverySettingStaysInItsRange) {
    const ClampCase c = GetParam();
    LinkSettings settings;
    settings.snrDb = c.snrDb;
    settings.echoDelayUs = c.delayUs;
    settings.echoGain = c.gain;
    settings.seed = c.seed;
    for (const LinkSettings& s : {clampedSettings(settings), LinkModel(settings).settings()}) {
        EXPECT_EQ(s.snrDb, c.snrExpected);
        EXPECT_EQ(s.echoDelayUs, c.delayExpected);
        EXPECT_EQ(s.echoGain, c.gainExpected);
        EXPECT_EQ(s.seed, c.seedExpected);
    }
}

INSTANTIATE_TEST_SUITE_P(LinkSettings, Clamping,
                         ::testing::Values(ClampCase{20, 50, 0.5, 7, 20, 50, 0.5, 7},
                                           ClampCase{-3, -1, -0.1, 0, 0, 0, 0, 1},
                                           ClampCase{41, 101, 1.5, 9, 40, 100, 1, 9},
                                           ClampCase{kNaN, 100, kNaN, 1, 0, 100, 0, 1},
                                           ClampCase{kInf, 2147483647, kInf, 3, 40, 100, 1, 3},
                                           ClampCase{-kInf, -2147483647 - 1, -kInf, 1, 0, 0, 0,
                                                     1}));

TEST(LinkSettings, TimingFollowsTheKnobsByTruncation) {
    EXPECT_EQ(symbolTimingFromKnobs(896.0, 28.0), (SymbolTiming{28, 112}));
    EXPECT_EQ(symbolTimingFromKnobs(896.9, 28.9), (SymbolTiming{28, 112}));
    EXPECT_EQ(symbolTimingFromKnobs(600.0, 20.0), (SymbolTiming{20, 75}));
    // 607.9 / 8 = 75.99: truncated, not rounded up.
    EXPECT_EQ(symbolTimingFromKnobs(607.9, 28.0), (SymbolTiming{28, 75}));
    EXPECT_EQ(symbolTimingFromKnobs(1000.0, 26.999999999999986), (SymbolTiming{26, 125}));
    EXPECT_EQ(symbolTimingFromKnobs(kNaN, -5.0), (SymbolTiming{0, 1}));
    EXPECT_EQ(symbolTimingFromKnobs(896.0, 28.0).symbolUs(), 924);
}

// Gain 1 at a delay of one hold is the deepest fade (a notch of the circular
// response on carrier 5); at 0 dB the noise is as strong as the points.
// Nothing may turn into NaN, with or without normalisation.
TEST(LinkSettings, NothingIsNanAtTheEnds) {
    const SymbolTiming timing = symbolTimingFromKnobs(800.0, 30.0); // hold 100 µs
    for (GuardFill fill : {GuardFill::Zeros, GuardFill::CyclicPrefix}) {
        for (int delay : {0, 30, 100}) {
            for (bool normalise : {false, true}) {
                LinkSettings settings;
                settings.normalise = normalise;
                settings.noiseOn = true;
                settings.snrDb = 0.0;
                settings.echoGain = 1.0;
                settings.echoDelayUs = delay;
                settings.guardFill = fill;
                LinkModel model(settings);
                std::mt19937 engine(2);
                for (int i = 0; i < 20; ++i) {
                    const TickReception reception = model.receive(test::randomTick(engine), timing);
                    for (const CarrierReception& carrier : reception.carriers) {
                        EXPECT_TRUE(std::isfinite(carrier.received.re));
                        EXPECT_TRUE(std::isfinite(carrier.received.im));
                        EXPECT_EQ(carrier.decidedPattern.size(), 4u);
                    }
                }
                EXPECT_TRUE(std::isfinite(model.counters().evmPercent()));
                EXPECT_TRUE(std::isfinite(model.counters().bitErrorRate()));
                for (const CarrierGain& g : model.carrierGains(timing))
                    EXPECT_TRUE(std::isfinite(abs(g.gain)));
            }
        }
    }
}

// Thresholds at -0.65, 0 and 0.65, halfway between the levels; 0.62 and
// -0.62 tell a threshold moved to 0.6 from the right one.
TEST(Constellation, DecisionThresholdsLieHalfwayBetweenTheLevels) {
    struct Case {
        double in;
        double out;
    };
    for (const Case c :
         {Case{-5.0, -1.0}, Case{-0.66, -1.0}, Case{-0.65, -0.3}, Case{-0.01, -0.3}, Case{0.0, 0.3},
          Case{0.62, 0.3}, Case{-0.62, -0.3}, Case{0.64, 0.3}, Case{0.65, 1.0}, Case{9.0, 1.0},
          Case{kNaN, -1.0}, Case{kInf, 1.0}, Case{-kInf, -1.0}}) {
        EXPECT_EQ(Constellation::panel().decidedLevel(c.in), c.out) << c.in;
    }
}

TEST(Constellation, PatternOfEveryPointIsThePanelsOwn) {
    const Constellation& panel = Constellation::panel();
    for (int value = 0; value < 16; ++value) {
        const ComplexPoint point = PatternPoint(NibbleToBitString(value)).value();
        EXPECT_EQ(panel.valueOf(point), value);
        EXPECT_EQ(panel.decidedValue(point), value);
    }
    EXPECT_FALSE(panel.valueOf(ComplexPoint{0.0, 0.0}).has_value());
    EXPECT_FALSE(panel.valueOf(ComplexPoint{0.3000001, 0.3}).has_value());
}

// The panel's table, written out: the first bit is the sign of the imaginary
// part, the second that of the real part, the third picks the imaginary
// magnitude when the signs agree and the real one otherwise.
TEST(Constellation, PanelMappingAndEnergy) {
    const Constellation& panel = Constellation::panel();
    struct Row {
        const char* bits;
        ComplexPoint point;
    };
    for (const Row& row : {Row{"0000", {-0.3, -0.3}}, Row{"0001", {-1, -0.3}},
                           Row{"0010", {-0.3, -1}}, Row{"0011", {-1, -1}}, Row{"0100", {0.3, -0.3}},
                           Row{"0101", {0.3, -1}}, Row{"0110", {1, -0.3}}, Row{"0111", {1, -1}},
                           Row{"1000", {-0.3, 0.3}}, Row{"1001", {-0.3, 1}}, Row{"1010", {-1, 0.3}},
                           Row{"1011", {-1, 1}}, Row{"1100", {0.3, 0.3}}, Row{"1101", {1, 0.3}},
                           Row{"1110", {0.3, 1}}, Row{"1111", {1, 1}}}) {
        EXPECT_EQ(panel.point(Constellation::valueOfBits(row.bits).value()), row.point) << row.bits;
    }
    // (0.09 + 1) / 2 per axis, two axes.
    EXPECT_EQ(panel.meanEnergy(), 1.09);
    EXPECT_DOUBLE_EQ(panel.rms(), std::sqrt(1.09));
    EXPECT_THROW(Constellation("twice", {-1, -0.3, 0.3, 1}, {-0.65, 0, 0.65}, {}),
                 std::invalid_argument);
}

// Unit mean energy, levels ±1 and ±3 over sqrt(10), decisions at the
// midpoints, and Gray: nearest neighbours (2 / sqrt(10) apart) differ in
// exactly one bit.
TEST(Constellation, GrayIsUnitEnergyGray16Qam) {
    const Constellation& gray = Constellation::gray();
    EXPECT_NEAR(gray.meanEnergy(), 1.0, 1e-12);
    int neighbourPairs = 0;
    for (int a = 0; a < 16; ++a) {
        const ComplexPoint p = gray.point(a);
        for (double level : {p.re, p.im}) {
            const double units = std::fabs(level) * std::sqrt(10.0);
            EXPECT_TRUE(std::fabs(units - 1.0) < 1e-12 || std::fabs(units - 3.0) < 1e-12) << level;
        }
        EXPECT_EQ(gray.decidedValue(p), a);
        for (int b = a + 1; b < 16; ++b) {
            if (std::fabs(abs(p - gray.point(b)) - 2.0 / std::sqrt(10.0)) > 1e-9) continue;
            ++neighbourPairs;
            EXPECT_EQ(bitDifferences(a, b), 1) << a << " and " << b;
        }
    }
    EXPECT_EQ(neighbourPairs, 24); // 12 horizontal and 12 vertical
    // The first two bits on the real axis: 00, 01, 11, 10 left to right.
    EXPECT_LT(gray.point(0b0000).re, gray.point(0b0100).re);
    EXPECT_LT(gray.point(0b0100).re, gray.point(0b1100).re);
    EXPECT_LT(gray.point(0b1100).re, gray.point(0b1000).re);
}

// The textbook bit error rate of Gray 16-QAM (per axis a Gray 4-PAM: the
// sign bit is wrong past 0, the magnitude bit past ±2 units), with
// x = d / sigma = sqrt(Es/N0 / 5):
//   Pb = (3 Q(x) + 2 Q(3x) - Q(5x)) / 4.
TEST(ErrorTheory, GrayMatchesTheTextbookFormula) {
    auto q = [](double z) { return 0.5 * std::erfc(z / std::sqrt(2.0)); };
    for (double snrDb : {0.0, 6.0, 12.0, 18.0, 24.0}) {
        const double x = std::sqrt(std::pow(10.0, snrDb / 10.0) / 5.0);
        const double textbook = (3.0 * q(x) + 2.0 * q(3.0 * x) - q(5.0 * x)) / 4.0;
        EXPECT_NEAR(theoreticalBitErrorRate(snrDb, Constellation::gray()), textbook,
                    1e-12 + 1e-9 * textbook)
            << snrDb;
    }
}

// The exact rates against a direct count on the independent axes: a symbol is
// right when both axes are; each axis level is right with the probability of
// staying inside its decision interval.
TEST(ErrorTheory, SymbolRateMatchesTheIndependentAxes) {
    for (double snrDb : {0.0, 5.0, 10.0, 15.0, 20.0}) {
        const double sigma = std::sqrt(1.09 / std::pow(10.0, snrDb / 10.0) / 2.0);
        auto q = [&](double distance) {
            return 0.5 * std::erfc(distance / sigma / std::sqrt(2.0));
        };
        const double outerWrong = q(0.35);
        const double innerWrong = q(0.35) + q(0.3);
        const double axisRight = 1.0 - (outerWrong + innerWrong) / 2.0;
        EXPECT_NEAR(theoreticalSymbolErrorRate(snrDb), 1.0 - axisRight * axisRight, 1e-12) << snrDb;
    }
}

TEST(ErrorTheory, BitRateLiesBetweenAQuarterAndAllOfTheSymbolRate) {
    double previous = 1.0;
    for (double snrDb = 0.0; snrDb <= 40.0; snrDb += 2.5) {
        const double ser = theoreticalSymbolErrorRate(snrDb);
        const double ber = theoreticalBitErrorRate(snrDb);
        EXPECT_TRUE(std::isfinite(ber));
        EXPECT_GE(ber, ser / 4.0 * (1.0 - 1e-12)) << snrDb;
        EXPECT_LE(ber, ser) << snrDb;
        // Above about 35 dB the rates are below the smallest double.
        if (previous > 0.0) {
            EXPECT_LT(ber, previous) << snrDb;
        }
        previous = ber;
    }
    EXPECT_GT(theoreticalBitErrorRate(30.0), 0.0);
    EXPECT_EQ(theoreticalBitErrorRate(40.0), 0.0);
}

// A sign error on one axis also swaps which axis carries the last two bits:
// (1, 0.3) "1101" decided as (1, -0.3) "0110" costs three bits, not one.
TEST(ErrorTheory, MappingIsNotGray) {
    EXPECT_EQ(bitDifferences(Constellation::panel().valueOf({1.0, 0.3}).value(),
                             Constellation::panel().valueOf({1.0, -0.3}).value()),
              3);
    // At high SNR nearly every error is one axis crossing one boundary, so a
    // Gray mapping would give BER = SER / 4; this one gives more.
    EXPECT_GT(theoreticalBitErrorRate(20.0), 1.2 * theoreticalSymbolErrorRate(20.0) / 4.0);
}

} // namespace
} // namespace cofdm
