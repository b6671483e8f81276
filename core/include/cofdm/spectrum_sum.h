#pragma once

#include <array>
#include <span>
#include <vector>

#include "cofdm/types.h"

namespace cofdm {

// The spectrum is drawn at f = 1, 2, ..., 13999 Hz; value i belongs to f = i + 1.
inline constexpr int kSpectrumPointCount = 13999;
using SpectrumSpan = std::span<double, kSpectrumPointCount>;

using CarrierValues = std::array<double, kCarrierCount>;

// |constellation[k]| for each carrier, as sqrt(re^2 + im^2).
CarrierValues CarrierMagnitudes(const std::array<ComplexPoint, kCarrierCount>& constellation);

// Sum of one sinc lobe per carrier, weighted, at every frequency point:
//   fk = (k+1) / (T*1e-6),  x = (f - fk) * (3.14*T*1e-6),
//   s  = (sin x / x) * (mag*0.5), with sin x / x = 1 where x is exactly 0,
//   sum = weight*s + sum, carriers in order from a sum of 0.
// period is T = Ts + Tg in microseconds.
// The plain point-by-point evaluation, kept as the yardstick for the fast one.
void ComputeSpectrumReference(const CarrierValues& magnitudes, const CarrierValues& weights,
                              double period, SpectrumSpan sum);

// The same sum as used by every tick, computed from scratch.
void ComputeSpectrum(const CarrierValues& magnitudes, const CarrierValues& weights, double period,
                     SpectrumSpan sum);

// The sum ComputeSpectrum gives, to the last bit, from the carriers' sin x / x
// values kept from the previous call while the period is the same.
class SpectrumLobes {
public:
    void Sum(const CarrierValues& magnitudes, const CarrierValues& weights, double period,
             SpectrumSpan sum);

private:
    void Fill(double period);

    double period_ = 0.0; // of sincs_; 0 while empty
    std::vector<double> sincs_; // carrier k's values at [k * kSpectrumPointCount, ...)
};

} // namespace cofdm
