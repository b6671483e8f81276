#pragma once

// Exact references under fading with perfect knowledge of the channel.

#include <functional>

namespace cofdm {

// An error rate in noise alone as a function of Es/N0 in dB (for the panel's
// sixteen points: theoreticalBitErrorRate).
using NoiseOnlyErrorRate = std::function<double(double esN0Db)>;

// The same rate in flat Rayleigh fading: the carrier's instantaneous Es/N0 is
// gamma = |h|^2 times the mean, exponentially distributed, and
//
//     P(mean) = integral over x > 0 of P(mean x) e^(-x) dx.
//
// With x = e^v the integrand P(mean e^v) e^(v - e^v) is smooth and falls off
// like e^v to the left and like exp(-e^v) to the right, so the trapezoidal
// rule in v converges geometrically (the integrand is analytic in the strip
// |Im v| < pi / 2; with a step of 0.1 the discretisation error is of the order
// of exp(-2 pi (pi / 4) / 0.1) = e^-49 of the integrand's scale). v runs over
// [-46, 4]: what lies left of it is below e^-46 / 2 = 5e-21, right of it below
// exp(-e^4) = 2e-24. So the result carries the rounding of 500 terms only,
// about 1e-14 relative, for any mean Es/N0 whose rate is above about 1e-7
// (mean Es/N0 up to about 60 dB for the panel's points).
double flatRayleighErrorRate(const NoiseOnlyErrorRate& noiseOnly, double meanEsN0Db);

} // namespace cofdm
