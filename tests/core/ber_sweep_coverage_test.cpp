// The sweep's 95 % interval on each point, checked where the true rate is
// known exactly: noise alone, against the exact bit error rate. Each seed is
// an independent repetition of the point under the sweep's own stop rule
// (errors target or bit limit), so the share of seeds whose interval holds the
// exact rate estimates the interval's coverage.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cofdm/link/error_theory.h"
#include "cofdm/sweep/ber_sweep.h"
#include "cofdm/sweep/confidence.h"
#include "interval_coverage.h"

namespace cofdm {
namespace {

constexpr int kSeeds = 300;

std::vector<testing::MeasuredPoint> pointsOverSeeds(double esN0Db, std::int64_t errors) {
    std::vector<testing::MeasuredPoint> points;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        BerSweepSettings s;
        s.snrMinDb = s.snrMaxDb = esN0Db;
        s.errorsPerPoint = errors;
        s.maxBitsPerPoint = 100'000'000;
        s.link.seed = static_cast<std::uint64_t>(seed);
        s.threads = 1;
        const std::vector<BerPoint> run = BerSweep(s).run();
        const BerPoint& p = run.at(0);
        points.push_back({p.bits, p.errors, p.errorEvents, static_cast<double>(p.eventErrorSquares)});
        // What the CSV carries is the interval of these very counts.
        const BerInterval interval = berConfidenceInterval(
            p.bits, p.errors, static_cast<double>(p.eventErrorSquares), 4);
        EXPECT_EQ(p.berLow, interval.low);
        EXPECT_EQ(p.berHigh, interval.high);
    }
    return points;
}

// Coverage of a 95 % interval over 300 independent runs is binomial with
// sd sqrt(0.95 * 0.05 / 300) = 1.26 %: 90 % per value is 4 sd below 95 %,
// and 93 % over the 900 pooled runs (sd 0.73 %) is 2.7 sd below. The
// interval is conservative where errors come in bursts, so an honest one
// sits at or above 95 %; one that treated each bit error as independent
// falls near 85 %.
TEST(BerSweepInterval, CoversTheExactRateInNoiseAlone) {
    testing::Coverage pooled;
    for (const double esN0Db : {8.0, 14.0, 18.0}) {
        const testing::Coverage c =
            testing::intervalCoverage(pointsOverSeeds(esN0Db, 50), theoreticalBitErrorRate(esN0Db), 4);
        EXPECT_GE(c.share(), 0.90) << esN0Db << " dB: " << c.covered << " of " << c.total;
        RecordProperty("covered_at_" + std::to_string(static_cast<int>(esN0Db)) + "_dB", c.covered);
        pooled += c;
    }
    EXPECT_GE(pooled.share(), 0.93) << pooled.covered << " of " << pooled.total;
}

} // namespace
} // namespace cofdm
