#pragma once

// Seeded complex white Gaussian noise. Built on the 64-bit Mersenne Twister
// (fully defined by the C++ standard) and the Box-Muller transform written
// here, so a seed gives the same samples with any standard library.

#include <cstdint>
#include <random>

#include "cofdm/types.h"

namespace cofdm {

class GaussianNoise {
public:
    explicit GaussianNoise(std::uint64_t seed = 1) : engine_(seed) {}

    void reseed(std::uint64_t seed);

    // A standard normal value (mean 0, variance 1).
    double standardNormal();

    // A complex sample with E|n|^2 = variance, split evenly over both parts.
    ComplexPoint complexSample(double variance);

private:
    std::mt19937_64 engine_;
    double spare_ = 0.0;
    bool hasSpare_ = false;
};

} // namespace cofdm
