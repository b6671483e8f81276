#include "cofdm/sweep/confidence.h"

#include <algorithm>
#include <stdexcept>

// Boost.Math's inverses of the regularised incomplete gamma function are
// accurate over the whole range the sweep reaches (shapes from 1 to millions,
// tail probabilities down to a thousandth); writing one by hand would mean
// Newton steps with guarded starting points for every regime.
#include <boost/math/special_functions/gamma.hpp>

namespace cofdm {

namespace {

void checkCounts(std::int64_t bits, std::int64_t bitErrors, double squares, double maxPerEvent,
                 double confidence) {
    if (bits < 0 || bitErrors < 0 || bitErrors > bits) {
        throw std::invalid_argument("berConfidenceInterval: bit errors outside [0, bits]");
    }
    if (!(maxPerEvent >= 1.0)) {
        throw std::invalid_argument("berConfidenceInterval: an event flips at least one bit");
    }
    // Every event flips between 1 and maxPerEvent bits, so its square lies
    // between its errors and maxPerEvent times its errors. The sums are of
    // integers, exact in a double.
    const double errors = static_cast<double>(bitErrors);
    if (!(squares >= errors && squares <= maxPerEvent * errors)) {
        throw std::invalid_argument(
            "berConfidenceInterval: event error squares inconsistent with the bit errors");
    }
    if (!(confidence > 0.0 && confidence < 1.0)) {
        throw std::invalid_argument("berConfidenceInterval: confidence outside (0, 1)");
    }
}

} // namespace

BerInterval berConfidenceInterval(std::int64_t bits, std::int64_t bitErrors,
                                  double eventErrorSquares, double maxErrorsPerEvent,
                                  double confidence) {
    checkCounts(bits, bitErrors, eventErrorSquares, maxErrorsPerEvent, confidence);
    if (bits == 0) return {0.0, 1.0};

    // y = sum of w_i x_i over the burst sizes w_i with Poisson counts x_i has
    // the unbiased variance estimate v = sum of w_i^2 x_i. Each end is a
    // gamma quantile matched to the first two moments; the upper end adds
    // one more event of the largest size, which makes it hold at y = 0 and
    // reduces to the exact Poisson bound when every w_i is 1.
    const double tail = (1.0 - confidence) / 2.0;
    const double y = static_cast<double>(bitErrors);
    const double v = eventErrorSquares;
    const double w = maxErrorsPerEvent;
    const double n = static_cast<double>(bits);

    double low = 0.0;
    if (bitErrors > 0) {
        low = boost::math::gamma_p_inv(y * y / v, tail) * (v / y) / n;
    }
    const double upperShape = (y + w) * (y + w) / (v + w * w);
    const double upperScale = (v + w * w) / (y + w);
    const double high = boost::math::gamma_q_inv(upperShape, tail) * upperScale / n;
    return {std::clamp(low, 0.0, 1.0), std::clamp(high, 0.0, 1.0)};
}

} // namespace cofdm
