#pragma once

// A confidence interval on a measured bit error rate when the bit errors come
// in bursts: one wrong carrier-symbol flips one to four bits, one wrongly
// decoded frame many more. The bits of a burst are not independent trials, so
// an interval that treats every bit on its own is too narrow. The wrong events
// (carrier-symbols, frames) are independent and rare, so their counts are
// Poisson; the bit errors are a sum of those counts weighted by the bits each
// event flips, and the gamma interval of Fay and Feuer for weighted sums of
// Poisson counts applies (M. P. Fay and E. J. Feuer, "Confidence intervals for
// directly standardized rates: a method based on the gamma distribution",
// Statistics in Medicine 16 (1997) 791-801). With one bit per event it is the
// exact (Garwood) Poisson interval.

#include <cstdint>

namespace cofdm {

struct BerInterval {
    double low = 0.0;
    double high = 1.0;
};

// The two-sided interval at `confidence` on the bit error rate of `bits` bits
// of which `bitErrors` were wrong. `eventErrorSquares` is the sum, over the
// error events, of the square of each event's bit errors (equal to bitErrors
// when every event flips one bit); `maxErrorsPerEvent` is the most bits one
// event can flip (4 for an uncoded 16-QAM carrier-symbol).
//
// The interval needs nothing but these sums, so it holds for a point that
// stopped inside its first block. With no error it is an upper bound alone
// (low = 0). With no bit measured it is [0, 1]. Both ends lie in [0, 1].
//
// Throws std::invalid_argument for counts that no measurement gives: negative
// counts, more errors than bits, maxErrorsPerEvent below 1, squares below the
// errors or above maxErrorsPerEvent times the errors, or a confidence outside
// (0, 1).
BerInterval berConfidenceInterval(std::int64_t bits, std::int64_t bitErrors,
                                  double eventErrorSquares, double maxErrorsPerEvent,
                                  double confidence = 0.95);

} // namespace cofdm
