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
//
// The sin x / x values depend on the period alone, so SpectrumLobes keeps them
// while Ts + Tg stays put and a tick only weights and sums them (BM_Spectrum).

#include <algorithm>
#include <cmath>
#include <cstddef>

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

// sinc[j] = sin x / x for f = first + j, j in [begin, end), by rotating the
// block's anchor.
void RotatedSincs(double first, int begin, int end, double fk, double a, const StepTable& steps,
                  double* sinc) {
    const double anchor = (first - fk) * a;
    const double anchorSin = std::sin(anchor);
    const double anchorCos = std::cos(anchor);
    for (int j = begin; j < end; ++j) {
        const double x = ((first + j) - fk) * a;
        const double sinX = anchorSin * steps.cosine[j] + anchorCos * steps.sine[j];
        sinc[j] = sinX / x;
    }
}

// sin x / x of carrier fk at every point.
void CarrierSincs(double fk, double a, const StepTable& steps, double* sinc) {
    // f values (whole numbers) computed the plain way for this carrier.
    const double plainFirst = std::floor(fk) - kPlainHalfWidth;
    const double plainLast = std::floor(fk) + 1 + kPlainHalfWidth;

    for (int start = 0; start < kSpectrumPointCount; start += kBlock) {
        const int count = std::min(kBlock, kSpectrumPointCount - start);
        const double first = start + 1.0;
        double* block = sinc + start;
        // Block places [plainBegin, plainEnd) fall in the plain window.
        const int plainBegin =
            static_cast<int>(std::clamp(plainFirst - first, 0.0, static_cast<double>(count)));
        const int plainEnd =
            static_cast<int>(std::clamp(plainLast + 1 - first, 0.0, static_cast<double>(count)));

        if (plainBegin >= plainEnd) {
            RotatedSincs(first, 0, count, fk, a, steps, block);
        } else {
            RotatedSincs(first, 0, plainBegin, fk, a, steps, block);
            for (int j = plainBegin; j < plainEnd; ++j)
                block[j] = detail::SincLobe(first + j, fk, a, 1.0);
            RotatedSincs(first, plainEnd, count, fk, a, steps, block);
        }
    }
}

// Whether the rotation's error analysis covers this period.
bool FastPeriod(double period) { return period >= kFastPeriodMin && period <= kFastPeriodMax; }

} // namespace

void SpectrumLobes::Sum(const CarrierValues& magnitudes, const CarrierValues& weights,
                        double period, SpectrumSpan sum) {
    if (!FastPeriod(period)) {
        ComputeSpectrumReference(magnitudes, weights, period, sum);
        return;
    }
    if (period != period_) Fill(period);

    std::fill(sum.begin(), sum.end(), 0.0);
    for (int k = 0; k < kCarrierCount; ++k) {
        // A switched-off carrier adds weight * s = +-0 to a sum that is never
        // -0, which changes nothing: it can be left out altogether.
        if (weights[k] == 0.0) continue;
        const double halfMagnitude = magnitudes[k] * 0.5;
        const double weight = weights[k];
        const double* sinc = sincs_.data() + static_cast<std::size_t>(k) * kSpectrumPointCount;
        for (int j = 0; j < kSpectrumPointCount; ++j)
            sum[j] = weight * (sinc[j] * halfMagnitude) + sum[j];
    }
}

void SpectrumLobes::Fill(double period) {
    const double a = 3.14 * period * 1e-6;
    StepTable steps;
    for (int j = 0; j < kBlock; ++j) {
        steps.cosine[j] = std::cos(j * a);
        steps.sine[j] = std::sin(j * a);
    }
    sincs_.resize(static_cast<std::size_t>(kCarrierCount) * kSpectrumPointCount);
    for (int k = 0; k < kCarrierCount; ++k) {
        const double fk = (k + 1) / (period * 1e-6);
        CarrierSincs(fk, a, steps, sincs_.data() + static_cast<std::size_t>(k) * kSpectrumPointCount);
    }
    period_ = period;
}

void ComputeSpectrum(const CarrierValues& magnitudes, const CarrierValues& weights, double period,
                     SpectrumSpan sum) {
    SpectrumLobes lobes;
    lobes.Sum(magnitudes, weights, period, sum);
}

} // namespace cofdm
