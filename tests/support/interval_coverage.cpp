/*
 * Sorts each measured point by whether the confidence interval from berConfidenceInterval holds a
 * known true rate, lies wholly above it or lies wholly below it. The += operator merges tallies
 * from several batches, so share() can be taken over all of them.
 */
#include "interval_coverage.h"

#include "cofdm/sweep/confidence.h"

namespace cofdm::testing {

Coverage& Coverage::operator+=(const Coverage& other) {
    covered += other.covered;
    total += other.total;
    trueRateBelow += other.trueRateBelow;
    trueRateAbove += other.trueRateAbove;
    return *this;
}

// Each point adds one to total and to exactly one of the other three counters. The ends count as
// covered: with an interval of [1e-4, 3e-4], a true rate of 1e-4 is covered, while 5e-5 counts as
// trueRateBelow.
Coverage intervalCoverage(const std::vector<MeasuredPoint>& points, double trueBer,
                          double maxErrorsPerEvent, double confidence) {
    Coverage coverage;
    for (const MeasuredPoint& point : points) {
        const BerInterval interval = berConfidenceInterval(
            point.bits, point.bitErrors, point.eventErrorSquares, maxErrorsPerEvent, confidence);
        ++coverage.total;
        if (trueBer < interval.low) {
            ++coverage.trueRateBelow;
        } else if (trueBer > interval.high) {
            ++coverage.trueRateAbove;
        } else {
            ++coverage.covered;
        }
    }
    return coverage;
}

} // namespace cofdm::testing
