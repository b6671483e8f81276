#pragma once

// How often the error rate's confidence interval holds the true rate, over a
// set of measured points: the yardstick of the statistical tests on the
// interval, whatever made the counts (a model of bursts, the sweep itself).

#include <cstdint>
#include <vector>

namespace cofdm::testing {

// What a sweep carries for one point.
struct MeasuredPoint {
    std::int64_t bits = 0;
    std::int64_t bitErrors = 0;
    std::int64_t errorEvents = 0;
    double eventErrorSquares = 0.0;
};

struct Coverage {
    int covered = 0;
    int total = 0;
    int trueRateBelow = 0; // the interval lay wholly above the true rate
    int trueRateAbove = 0; // ...wholly below it

    double share() const { return total > 0 ? static_cast<double>(covered) / total : 0.0; }
    Coverage& operator+=(const Coverage& other);
};

// Counts the points whose interval at `confidence` holds `trueBer` (ends
// included).
Coverage intervalCoverage(const std::vector<MeasuredPoint>& points, double trueBer,
                          double maxErrorsPerEvent, double confidence = 0.95);

} // namespace cofdm::testing
