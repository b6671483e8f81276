#include "cofdm/sweep/confidence.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "interval_coverage.h"

namespace cofdm {
namespace {

using testing::Coverage;
using testing::intervalCoverage;
using testing::MeasuredPoint;

// ---- The exact Poisson (Garwood) interval, from the Poisson sums alone ----
//
// For n observed events the interval on the mean holds every rate under which
// n is not in either tail: the lower end solves P(X >= n) = tail, the upper end
// P(X <= n) = tail. Solved here by bisection on the summed probabilities, with
// no incomplete gamma function, so it checks the code's one independently.

double poissonCdf(std::int64_t n, double mean) {
    if (n < 0) return 0.0;
    if (mean == 0.0) return 1.0;
    double sum = 0.0;
    for (std::int64_t k = 0; k <= n; ++k) {
        const double kd = static_cast<double>(k);
        sum += std::exp(kd * std::log(mean) - mean - std::lgamma(kd + 1.0));
    }
    return sum;
}

// The root of an increasing function f on [low, high] by bisection.
template <typename F> double bisect(F f, double low, double high) {
    for (int step = 0; step < 200 && high - low > 1e-15 * high; ++step) {
        const double middle = 0.5 * (low + high);
        (f(middle) < 0.0 ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

double garwoodLower(std::int64_t n, double tail) {
    if (n == 0) return 0.0;
    return bisect([&](double mean) { return (1.0 - poissonCdf(n - 1, mean)) - tail; }, 0.0,
                  static_cast<double>(n));
}

double garwoodUpper(std::int64_t n, double tail) {
    const double nd = static_cast<double>(n);
    return bisect([&](double mean) { return tail - poissonCdf(n, mean); }, nd,
                  nd + 20.0 * std::sqrt(nd + 1.0) + 20.0);
}

// The references above are exact to about 1e-12 relative (the Poisson sums
// carry the rounding of lgamma at a few thousand); the code's incomplete gamma
// inverse is good to a few ulps. 1e-9 leaves room for both and still catches a
// shape or scale off by one event (a relative change of 1/n or more).
constexpr double kRelativeTolerance = 1e-9;

void expectRelativelyNear(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, kRelativeTolerance * std::abs(expected)) << what;
}

TEST(BerConfidenceInterval, OneBitPerEventIsTheExactPoissonInterval) {
    struct Case {
        std::int64_t bits;
        std::int64_t errors;
        double confidence;
    };
    const Case cases[] = {
        {1'000'000, 1, 0.95},
        {1'000'000, 2, 0.95},
        {1'000'000, 5, 0.95},
        {1'000'000, 10, 0.95},
        {10'000'000, 100, 0.95},
        {100'000'000, 1000, 0.95},
        {1'000'000, 10, 0.99},
        {1'000'000, 10, 0.68},
        {2'000, 100, 0.95},
        // More errors than an exact upper end allows for the bits: clipped to 1.
        {3, 3, 0.95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.errors << " errors in " << c.bits << " bits at " << c.confidence);
        const double tail = (1.0 - c.confidence) / 2.0;
        const double bits = static_cast<double>(c.bits);
        const BerInterval interval = berConfidenceInterval(
            c.bits, c.errors, static_cast<double>(c.errors), 1.0, c.confidence);
        expectRelativelyNear(interval.low, garwoodLower(c.errors, tail) / bits, "low");
        expectRelativelyNear(interval.high, std::min(1.0, garwoodUpper(c.errors, tail) / bits),
                             "high");
    }
}

TEST(BerConfidenceInterval, NoErrorGivesAnUpperBoundOnly) {
    // No event seen: the event rate is below the rate at which seeing none has
    // probability `tail`, and each event may have flipped as many as the
    // largest burst. The bound grows with the largest burst, never the low end.
    const double maxPerEvent[] = {1.0, 2.0, 4.0, 64.0};
    const double confidences[] = {0.95, 0.99};
    const std::int64_t bits = 1'000'000;
    for (double w : maxPerEvent) {
        for (double confidence : confidences) {
            SCOPED_TRACE(::testing::Message() << "largest burst " << w << " at " << confidence);
            const double tail = (1.0 - confidence) / 2.0;
            const BerInterval interval = berConfidenceInterval(bits, 0, 0.0, w, confidence);
            EXPECT_EQ(interval.low, 0.0);
            expectRelativelyNear(interval.high,
                                 w * garwoodUpper(0, tail) / static_cast<double>(bits), "high");
        }
    }
    // Nothing measured says nothing; a short run cannot bound above 1.
    const BerInterval none = berConfidenceInterval(0, 0, 0.0, 4.0);
    EXPECT_EQ(none.low, 0.0);
    EXPECT_EQ(none.high, 1.0);
    EXPECT_EQ(berConfidenceInterval(8, 0, 0.0, 4.0).high, 1.0);
}

TEST(BerConfidenceInterval, BurstsOfFourAreFourTimesThePoissonIntervalOnEvents) {
    // n events of 4 bits each: the bit errors are exactly 4 times a Poisson
    // count, so the interval is 4 times the exact one on n events.
    const std::int64_t bits = 10'000'000;
    const double tail = 0.025;
    for (std::int64_t events : {1, 5, 25, 100, 2500}) {
        SCOPED_TRACE(::testing::Message() << events << " events of 4 bits");
        const BerInterval interval =
            berConfidenceInterval(bits, 4 * events, 16.0 * static_cast<double>(events), 4.0);
        const double bitsD = static_cast<double>(bits);
        expectRelativelyNear(interval.low, 4.0 * garwoodLower(events, tail) / bitsD, "low");
        expectRelativelyNear(interval.high, 4.0 * garwoodUpper(events, tail) / bitsD, "high");
    }

    // Against the same 10 000 bit errors made one by one, the interval is wider
    // by sqrt(sum of squares / sum) = sqrt(4) = 2, the ratio of the standard
    // deviations. The widths are 3.92 sqrt(m) plus about one event (the upper
    // end's extra event), which moves the ratio by about 1 / (3.92 sqrt(2500))
    // = 0.5 %: 2 % is four times that.
    const std::int64_t errors = 10'000;
    const BerInterval single = berConfidenceInterval(bits, errors, errors, 4.0);
    const BerInterval bursts = berConfidenceInterval(bits, errors, 4.0 * errors, 4.0);
    EXPECT_NEAR((bursts.high - bursts.low) / (single.high - single.low), 2.0, 0.04);
}

TEST(BerConfidenceInterval, MovesTheRightWayWithEveryCount) {
    // n events of r bits each, on a grid: more errors raise both ends, more
    // bits lower both, larger bursts for the same errors and a higher
    // confidence widen it.
    const std::int64_t bitCounts[] = {1'000, 100'000, 10'000'000};
    const std::int64_t eventCounts[] = {0, 1, 3, 10, 30, 100};
    const std::int64_t burstSizes[] = {1, 2, 4};
    const double w = 4.0;
    auto interval = [&](std::int64_t bits, std::int64_t events, std::int64_t r,
                        double confidence = 0.95) {
        return berConfidenceInterval(bits, r * events, static_cast<double>(r * r * events), w,
                                     confidence);
    };
    for (std::int64_t bits : bitCounts) {
        for (std::int64_t r : burstSizes) {
            for (std::size_t i = 1; i < std::size(eventCounts); ++i) {
                SCOPED_TRACE(::testing::Message() << bits << " bits, bursts of " << r << ", "
                                                  << eventCounts[i] << " events");
                const BerInterval fewer = interval(bits, eventCounts[i - 1], r);
                const BerInterval more = interval(bits, eventCounts[i], r);
                EXPECT_LE(fewer.low, more.low);
                EXPECT_LE(fewer.high, more.high);
                const BerInterval longer = interval(10 * bits, eventCounts[i], r);
                EXPECT_GE(more.low, longer.low);
                EXPECT_GE(more.high, longer.high);
                const BerInterval surer = interval(bits, eventCounts[i], r, 0.99);
                EXPECT_LE(surer.low, more.low);
                EXPECT_GE(surer.high, more.high);
                EXPECT_LT(surer.low, surer.high);
            }
        }
        // The same 12 bit errors as 12, 6 or 3 events.
        const BerInterval ones = interval(bits, 12, 1);
        const BerInterval twos = interval(bits, 6, 2);
        const BerInterval fours = interval(bits, 3, 4);
        EXPECT_GT(ones.low, twos.low);
        EXPECT_GT(twos.low, fours.low);
        EXPECT_LE(ones.high, twos.high);
        EXPECT_LE(twos.high, fours.high);
    }
}

TEST(BerConfidenceInterval, RejectsCountsNoMeasurementGives) {
    struct Case {
        const char* what;
        std::int64_t bits;
        std::int64_t errors;
        double squares;
        double maxPerEvent;
        double confidence;
    };
    const Case cases[] = {
        {"negative bits", -1, 0, 0.0, 4.0, 0.95},
        {"negative errors", 100, -1, 1.0, 4.0, 0.95},
        {"more errors than bits", 10, 11, 11.0, 4.0, 0.95},
        {"no bit per event", 100, 0, 0.0, 0.0, 0.95},
        {"squares below the errors", 100, 10, 9.0, 4.0, 0.95},
        {"squares beyond the largest burst", 100, 10, 41.0, 4.0, 0.95},
        {"squares without errors", 100, 0, 1.0, 4.0, 0.95},
        {"confidence 1", 100, 10, 10.0, 4.0, 1.0},
        {"confidence 0", 100, 10, 10.0, 4.0, 0.0},
        {"confidence NaN", 100, 10, 10.0, 4.0, std::nan("")},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(
            berConfidenceInterval(c.bits, c.errors, c.squares, c.maxPerEvent, c.confidence),
            std::invalid_argument)
            << c.what;
    }
}

// ---- Coverage on counts made the way the link makes them ----
//
// Each carrier-symbol goes wrong with probability p, independently; a wrong one
// flips 1 to 4 of its 4 bits with the proportions of the panel's 16-QAM
// mapping in noise at 10 to 16 dB (mostly one bit; three when a sign error
// also swaps the axes; rarely two or four). A point draws OFDM symbols of 8
// carriers and stops after the symbol where the bit errors reach the target,
// or at the bit budget, as the sweep does.

constexpr int kCarriers = 8;
constexpr int kBitsPerCarrierSymbol = 4;
constexpr std::array<double, 4> kBurstSizeShare{0.70, 0.05, 0.24, 0.01}; // 1, 2, 3, 4 bits
constexpr double kMeanBurst = 0.70 * 1 + 0.05 * 2 + 0.24 * 3 + 0.01 * 4; // 1.56

double eventProbabilityForBer(double ber) {
    return ber * kBitsPerCarrierSymbol / kMeanBurst;
}

double uniform(std::mt19937_64& random) {
    return static_cast<double>(random() >> 11) * 0x1.0p-53;
}

// The bits a wrong carrier-symbol flips, for u uniform in [0, 1).
int burstSize(double u) {
    double below = 0.0;
    for (int size = 1; size < 4; ++size) {
        below += kBurstSizeShare[size - 1];
        if (u < below) return size;
    }
    return 4;
}

MeasuredPoint drawPoint(std::mt19937_64& random, double eventProbability, std::int64_t errorTarget,
                        std::int64_t bitBudget) {
    MeasuredPoint point;
    while (point.bitErrors < errorTarget && point.bits < bitBudget) {
        for (int carrier = 0; carrier < kCarriers; ++carrier) {
            if (uniform(random) >= eventProbability) continue;
            const int size = burstSize(uniform(random));
            point.bitErrors += size;
            point.errorEvents += 1;
            point.eventErrorSquares += size * size;
        }
        point.bits += kCarriers * kBitsPerCarrierSymbol;
    }
    return point;
}

std::vector<MeasuredPoint> drawPoints(int row, double ber, int seeds, std::int64_t errorTarget,
                                      std::int64_t bitBudget) {
    std::vector<MeasuredPoint> points;
    for (int seed = 1; seed <= seeds; ++seed) {
        std::seed_seq key{row, seed};
        std::mt19937_64 random(key);
        points.push_back(drawPoint(random, eventProbabilityForBer(ber), errorTarget, bitBudget));
    }
    return points;
}

// Thresholds: 300 points at a true coverage of 95 % give an observed share
// with standard deviation sqrt(0.95 * 0.05 / 300) = 1.26 %; 90 % is four of
// them below, so a sound interval fails one row with probability below 1e-4
// (the seeds are fixed, so it either always passes or never). Pooled over 900
// points the deviation is 0.73 % and 93 % lies 2.75 of them below 95 %
// (probability 0.3 %). The interval is conservative (the Poisson model
// overstates the spread of a binomial count and the upper end assumes the
// largest burst), so its true coverage lies above 95 % and the margins above
// are wider still.
constexpr int kSeedsPerRow = 300;
constexpr std::int64_t kErrorTarget = 100;
constexpr std::int64_t kBitBudget = 10'000'000;
constexpr double kMaxBurst = 4.0;

struct CoverageRow {
    double ber;
    Coverage coverage;
};

std::vector<CoverageRow> coverageAtThreeRates(bool ignoreBursts) {
    std::vector<CoverageRow> rows;
    int row = 0;
    for (double ber : {1e-1, 1e-2, 1e-3}) {
        std::vector<MeasuredPoint> points =
            drawPoints(++row, ber, kSeedsPerRow, kErrorTarget, kBitBudget);
        if (ignoreBursts) {
            for (MeasuredPoint& point : points)
                point.eventErrorSquares = point.bitErrors;
        }
        rows.push_back({ber, intervalCoverage(points, ber, ignoreBursts ? 1.0 : kMaxBurst)});
    }
    return rows;
}

TEST(BerConfidenceIntervalCoverage, HoldsTheTrueRateWithBurstsUnderTheStopRule) {
    Coverage pooled;
    for (const CoverageRow& row : coverageAtThreeRates(false)) {
        SCOPED_TRACE(::testing::Message() << "BER " << row.ber);
        const Coverage& c = row.coverage;
        RecordProperty("coverage_ber_" + std::to_string(row.ber), std::to_string(c.share()));
        EXPECT_GE(c.share(), 0.90) << c.covered << " of " << c.total << " (true rate below "
                                   << c.trueRateBelow << ", above " << c.trueRateAbove << ")";
        pooled += c;
    }
    RecordProperty("coverage_pooled", std::to_string(pooled.share()));
    EXPECT_GE(pooled.share(), 0.93) << pooled.covered << " of " << pooled.total;
}

TEST(BerConfidenceIntervalCoverage, AnIntervalPerBitFailsTheSameDraws) {
    // The same counts read as if every bit error were its own event (squares =
    // errors, bursts of one): the spread is underestimated by the factor
    // E[k^2] / E[k] = 3.22 / 1.56 = 2.06 in variance, so a 95 % interval is one
    // of +-1.96 / sqrt(2.06) = +-1.37 standard deviations, which holds about
    // 83 % of the time (about 87 % at a rate of 1e-1, where a binomial count
    // spreads less than a Poisson one by 1 - p E[k]^2 / E[k^2] = 0.81): about
    // 84 % pooled. The coverage test above must see that: 90 % lies 4.8
    // standard deviations (1.2 % each over 900 points) above it.
    Coverage pooled;
    for (const CoverageRow& row : coverageAtThreeRates(true))
        pooled += row.coverage;
    RecordProperty("coverage_pooled_per_bit", std::to_string(pooled.share()));
    EXPECT_LT(pooled.share(), 0.90) << pooled.covered << " of " << pooled.total;
}

TEST(BerConfidenceIntervalCoverage, HoldsWhenTheBudgetStopsAPointWithFewOrNoErrors) {
    // A rate of 1e-5 on a budget of 100 000 bits: about one bit error a point,
    // no error at all in about half of them, so most intervals are the upper
    // bound alone. Threshold as above for one row of 300.
    const double ber = 1e-5;
    const std::vector<MeasuredPoint> points =
        drawPoints(4, ber, kSeedsPerRow, kErrorTarget, 100'000);
    int withoutErrors = 0;
    for (const MeasuredPoint& point : points)
        withoutErrors += point.bitErrors == 0 ? 1 : 0;
    EXPECT_GT(withoutErrors, kSeedsPerRow / 4) << "the row must exercise the upper bound alone";
    const Coverage c = intervalCoverage(points, ber, kMaxBurst);
    RecordProperty("coverage_budget_ber_1e-5", std::to_string(c.share()));
    EXPECT_GE(c.share(), 0.90) << c.covered << " of " << c.total;
}

} // namespace
} // namespace cofdm
