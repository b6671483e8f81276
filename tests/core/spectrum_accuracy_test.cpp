// The fast spectrum against the plain formula, over every point.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cofdm/spectrum_sum.h"

namespace cofdm {
namespace {

// Knob settings for the parametrised accuracy tests; the period used is ts + tg in µs, so Default
// gives 924.
struct KnobCase {
    const char* name;
    double ts;
    double tg;
    // Checked by an exact double comparison, so a carrier counts only when its computed (k + 1) /
    // period is a whole number bit for bit; T1000 puts all eight on 1000, 2000, …, 8000.
    int carriersOnAPoint; // (f, k) pairs with f exactly equal to fk
};

// Per-carrier magnitudes and 0-or-1 weights fed to both spectrum functions.
struct CarrierSet {
    const char* name;
    CarrierValues magnitudes;
    CarrierValues weights;
};

// The magnitudes of the grid points (±1, ±1), (±1, ±0.3) and (±0.3, ±0.3).
const double kMax = std::sqrt(2.0);
const double kMid = std::sqrt(1.0 + 0.09);
const double kLow = std::sqrt(0.18);

const CarrierSet kCarrierSets[] = {
    {"AllLargest", {kMax, kMax, kMax, kMax, kMax, kMax, kMax, kMax}, {1, 1, 1, 1, 1, 1, 1, 1}},
    {"FirstRandomTick", {kLow, kLow, kMax, kMid, kMax, kMid, kMid, kLow}, {1, 1, 1, 1, 1, 1, 1, 1}},
    {"SomeOff", {kLow, kMid, kMax, kLow, kMid, kMax, kLow, kMid}, {1, 0, 1, 1, 0, 0, 1, 1}},
    {"OneNeverSet", {0.0, kMid, kLow, kLow, kLow, kLow, kLow, kMax}, {1, 1, 1, 1, 1, 1, 1, 1}},
};

// Computes one curve with either the fast sum or the reference formula. Prefilling with -1 makes a
// point the function leaves unwritten show as -1 rather than as a plausible 0.
std::vector<double> Spectrum(bool fast, const CarrierSet& set, double period) {
    std::vector<double> sum(kSpectrumPointCount, -1.0);
    const SpectrumSpan span(sum.data(), kSpectrumPointCount);
    if (fast)
        ComputeSpectrum(set.magnitudes, set.weights, period, span);
    else
        ComputeSpectrumReference(set.magnitudes, set.weights, period, span);
    return sum;
}

class SpectrumAccuracy : public ::testing::TestWithParam<KnobCase> {};

// Compares the fast and the reference curves point by point, for every carrier set at this case's
// period, with an absolute bound of 1e-12; point i is f = i + 1.
TEST_P(SpectrumAccuracy, EveryPointWithinOneTrillionth) {
    const double period = GetParam().ts + GetParam().tg;
    double worst = 0.0;
    for (const CarrierSet& set : kCarrierSets) {
        const std::vector<double> fast = Spectrum(true, set, period);
        const std::vector<double> plain = Spectrum(false, set, period);
        for (int i = 0; i < kSpectrumPointCount; ++i) {
            const double error = std::fabs(fast[i] - plain[i]);
            ASSERT_LE(error, 1e-12) << set.name << " f " << i + 1 << " plain " << plain[i];
            worst = std::max(worst, error);
        }
    }
    // The largest difference over all sets is recorded as a test property, so it appears in the
    // test's XML output.
    std::ostringstream text;
    text << worst;
    RecordProperty("worst_error", text.str());
}

TEST_P(SpectrumAccuracy, CarrierOnAPointGivesExactlyItsFullLobe) {
    const double period = GetParam().ts + GetParam().tg;
    int found = 0;
    for (int k = 0; k < kCarrierCount; ++k) {
        // Only carrier k gets weight 1; the empty braces leave every other weight at zero, so the
        // curve is carrier k's lobe alone.
        CarrierSet alone{"alone", {}, {}};
        alone.magnitudes.fill(kMax);
        alone.weights[k] = 1.0;
        // fk in Hz from a period in µs: a period of 1000 gives 1000 (k + 1).
        const double fk = (k + 1) / (period * 1e-6);
        const std::vector<double> fast = Spectrum(true, alone, period);
        for (int f = 1; f < 14000; ++f) {
            // A frequency even a rounding step away from f is skipped, so only lobes centred
            // exactly on a point are held to the height kMax / 2.
            if (f - fk != 0.0) continue;
            ++found;
            EXPECT_EQ(fast[f - 1], kMax * 0.5) << "carrier " << k + 1 << " at f " << f;
        }
    }
    EXPECT_EQ(found, GetParam().carriersOnAPoint);
}

// Lobes kept from tick to tick give the from-scratch sum bit for bit, across
// changes of the period (knob moves), of the carriers and of their weights,
// and back to a period seen before.
TEST(SpectrumLobes, KeptLobesGiveTheFromScratchSumExactly) {
    struct Step {
        double period;
        const CarrierSet& set;
    };
    // The same period with changing sets, then new periods, then back to 924, so the kept lobes
    // are tested against every kind of change.
    const Step steps[] = {{924, kCarrierSets[0]}, {924, kCarrierSets[1]}, {924, kCarrierSets[2]},
                          {640, kCarrierSets[2]}, {640, kCarrierSets[3]}, {3000, kCarrierSets[1]},
                          {924, kCarrierSets[1]}};
    SpectrumLobes lobes;
    for (const Step& step : steps) {
        const std::vector<double> fresh = Spectrum(true, step.set, step.period);
        std::vector<double> kept(kSpectrumPointCount, -1.0);
        lobes.Sum(step.set.magnitudes, step.set.weights, step.period,
                  SpectrumSpan(kept.data(), kSpectrumPointCount));
        // Exact equality: keeping lobes must not change a single bit of the sum.
        for (int i = 0; i < kSpectrumPointCount; ++i)
            ASSERT_EQ(kept[i], fresh[i]) << step.set.name << " period " << step.period << " f " << i + 1;
    }
}

// Test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(
    Knobs, SpectrumAccuracy,
    ::testing::Values(
        KnobCase{"Default", 896, 28, 0}, KnobCase{"Shortest", 600, 20, 0},
        KnobCase{"Longest", 1000, 30, 0}, KnobCase{"LongestSymbolShortGuard", 1000, 20, 0},
        KnobCase{"T1000", 970, 30, 8}, KnobCase{"T625", 600, 25, 8}, KnobCase{"T640", 620, 20, 1},
        KnobCase{"T700", 680, 20, 1}, KnobCase{"T750", 725, 25, 2}, KnobCase{"T800", 775, 25, 5},
        KnobCase{"T937_5", 910, 27.5, 2}, KnobCase{"GuardJustBelow27", 896, 26.999999999999986, 0},
        KnobCase{"OddSymbol", 733.3000000000001, 21.7, 0},
        KnobCase{"NearTheEnds", 999.9000000000001, 29.900000000000002, 0},
        KnobCase{"JustAboveTheStart", 600.0000000000001, 20.000000000000004, 0}),
    [](const ::testing::TestParamInfo<KnobCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace cofdm
