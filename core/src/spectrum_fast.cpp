// The spectrum sums without one sine per carrier and point.
//
// Within a block of kBlock consecutive points the angle x = (f - fk) * a grows
// by a per point, so sin x = sin xb * cos(j a) + cos xb * sin(j a), with xb the
// block's first angle and j the point's place in the block. The cos(j a) and
// sin(j a) table is shared by all carriers and blocks; each block and carrier
// needs one sine and cosine of its own. The error of that sum stays within a few
// units in the last place of 1 whatever j is (nothing accumulates from point to
// point); divided by x it would grow near the carrier itself, where x is tiny,
// so the points around each carrier are computed the plain way. Everything
// else (x, the zero test, the division, the weighting and the order of the sum)
// is the plain formula's, and the result differs from it by far less than 1e-12.

#include <algorithm>
#include <cmath>

#include "cofdm/spectrum_sum.h"
#include "sinc_lobe.h"

namespace cofdm {

namespace {

constexpr int kBlock = 256;
// Points either side of a carrier taken the plain way; beyond them |x| is at
// least kPlainHalfWidth * a, about 0.03 at the shortest period.
constexpr int kPlainHalfWidth = 16;
// Periods (Ts + Tg, in microseconds) the error analysis above covers; the
// knobs stay within 620..1030. Anything else takes the plain route.
constexpr double kFastPeriodMin = 400.0;
constexpr double kFastPeriodMax = 2000.0;

struct StepTable {
    alignas(64) double cosine[kBlock];
    alignas(64) double sine[kBlock];
};

// lobe[j] for f = first + j, j in [begin, end), by rotating the block's anchor.
void RotatedLobes(double first, int begin, int end, double fk, double a, double halfMagnitude,
                  const StepTable& steps, double* lobe) {
    const double anchor = (first - fk) * a;
    const double anchorSin = std::sin(anchor);
    const double anchorCos = std::cos(anchor);
    for (int j = begin; j < end; ++j) {
        const double x = ((first + j) - fk) * a;
        const double sinX = anchorSin * steps.cosine[j] + anchorCos * steps.sine[j];
        lobe[j] = (sinX / x) * halfMagnitude;
    }
}

void AddCarrier(double fk, double a, double halfMagnitude, double weight, const StepTable& steps,
                SpectrumSpan sum) {
    // f values (whole numbers) computed the plain way for this carrier.
    const double plainFirst = std::floor(fk) - kPlainHalfWidth;
    const double plainLast = std::floor(fk) + 1 + kPlainHalfWidth;

    alignas(64) double lobe[kBlock];
    for (int start = 0; start < kSpectrumPointCount; start += kBlock) {
        const int count = std::min(kBlock, kSpectrumPointCount - start);
        const double first = start + 1.0;
        // Block places [plainBegin, plainEnd) fall in the plain window.
        const int plainBegin =
            static_cast<int>(std::clamp(plainFirst - first, 0.0, static_cast<double>(count)));
        const int plainEnd =
            static_cast<int>(std::clamp(plainLast + 1 - first, 0.0, static_cast<double>(count)));

        if (plainBegin >= plainEnd) {
            RotatedLobes(first, 0, count, fk, a, halfMagnitude, steps, lobe);
        } else {
            RotatedLobes(first, 0, plainBegin, fk, a, halfMagnitude, steps, lobe);
            for (int j = plainBegin; j < plainEnd; ++j) {
                lobe[j] = detail::SincLobe(first + j, fk, a, halfMagnitude);
            }
            RotatedLobes(first, plainEnd, count, fk, a, halfMagnitude, steps, lobe);
        }
        double* out = sum.data() + start;
        for (int j = 0; j < count; ++j)
            out[j] = weight * lobe[j] + out[j];
    }
}

} // namespace

void ComputeSpectrum(const CarrierValues& magnitudes, const CarrierValues& weights, double period,
                     SpectrumSpan sum) {
    if (!(period >= kFastPeriodMin && period <= kFastPeriodMax)) {
        ComputeSpectrumReference(magnitudes, weights, period, sum);
        return;
    }
    const double a = 3.14 * period * 1e-6;
    StepTable steps;
    for (int j = 0; j < kBlock; ++j) {
        steps.cosine[j] = std::cos(j * a);
        steps.sine[j] = std::sin(j * a);
    }

    std::fill(sum.begin(), sum.end(), 0.0);
    for (int k = 0; k < kCarrierCount; ++k) {
        // A switched-off carrier adds weight * s = +-0 to a sum that is never
        // -0, which changes nothing: it can be left out altogether.
        if (weights[k] == 0.0) continue;
        const double fk = (k + 1) / (period * 1e-6);
        AddCarrier(fk, a, magnitudes[k] * 0.5, weights[k], steps, sum);
    }
}

} // namespace cofdm
