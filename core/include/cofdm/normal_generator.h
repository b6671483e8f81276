#pragma once

// Random words and standard normal values in bulk, for the sweep.
//
// Sixteen xoshiro256++ generators run side by side (in vector lanes), each
// seeded by splitmix64 from (seed, stream, lane). Normals come from the
// Box-Muller transform, two per pair of words, with a logarithm, sine and
// cosine written here from +, -, x, / and sqrt only: those are exactly
// rounded on every x86-64 unit, so the values are the same bits whether the
// loops run on SSE2, AVX2 or AVX-512 (the library's log and sin may differ
// between their vector variants in the last bit).

#include <cstdint>

namespace cofdm {

class NormalGenerator {
public:
    static constexpr int kLanes = 16;

    NormalGenerator(std::uint64_t seed, std::uint64_t stream);

    // n a multiple of kLanes.
    void fillWords(std::uint64_t* out, int n);
    // n a multiple of 2 * kLanes; mean 0, variance 1.
    void fillNormals(double* out, int n);

private:
    struct Lanes;
    Lanes loadLanes() const;
    void storeLanes(const Lanes& lanes);

    alignas(64) std::uint64_t s0_[kLanes];
    alignas(64) std::uint64_t s1_[kLanes];
    alignas(64) std::uint64_t s2_[kLanes];
    alignas(64) std::uint64_t s3_[kLanes];
};

// The transform alone, for its tests: u1 and u2 are 64-bit words.
void boxMuller(std::uint64_t u1, std::uint64_t u2, double& first, double& second);

} // namespace cofdm
