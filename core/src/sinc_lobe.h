#pragma once

#include <cmath>

namespace cofdm::detail {

// One carrier's lobe at frequency f: (sin x / x) * halfMagnitude with
// x = (f - fk) * angleStep, the factor being exactly 1 where x is exactly 0.
inline double SincLobe(double f, double fk, double angleStep, double halfMagnitude) {
    const double x = (f - fk) * angleStep;
    const double sinc = x == 0.0 ? 1.0 : std::sin(x) / x;
    return sinc * halfMagnitude;
}

} // namespace cofdm::detail
