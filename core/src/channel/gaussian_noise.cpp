/*
 * Draws complex Gaussian noise from a seeded 64-bit Mersenne Twister by the Box-Muller transform.
 * The transform makes normals in pairs, so the sine half is kept as a spare for the next call.
 */
#include "cofdm/channel/gaussian_noise.h"

#include <cmath>
#include <numbers>

namespace cofdm {

namespace {

// A uniform value in (0, 1]: 53 random bits, never 0, so the logarithm is finite.
double uniformOpenClosed(std::mt19937_64& engine) {
    return (static_cast<double>(engine() >> 11) + 1.0) * 0x1.0p-53;
}

} // namespace

void GaussianNoise::reseed(std::uint64_t seed) {
    engine_.seed(seed);
    // Without this, a spare left from the old seed would come out first, and reseeding with a seed
    // would not repeat its sequence.
    hasSpare_ = false;
}

double GaussianNoise::standardNormal() {
    if (hasSpare_) {
        hasSpare_ = false;
        return spare_;
    }
    const double radius = std::sqrt(-2.0 * std::log(uniformOpenClosed(engine_)));
    const double angle = 2.0 * std::numbers::pi * uniformOpenClosed(engine_);
    spare_ = radius * std::sin(angle);
    hasSpare_ = true;
    return radius * std::cos(angle);
}

ComplexPoint GaussianNoise::complexSample(double variance) {
    // Half the variance goes on each axis, so E|z|^2 equals the variance; e.g. variance 2 gives
    // sigma 1.
    const double sigma = std::sqrt(variance / 2.0);
    const double re = sigma * standardNormal();
    const double im = sigma * standardNormal();
    return {re, im};
}

} // namespace cofdm
