#include "cofdm/normal_generator.h"

#include <cstring>
#include <bit>
#include <cmath>

namespace cofdm {

namespace {

constexpr int kL = NormalGenerator::kLanes;

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

inline std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// A double in [1, 2) from the top 52 bits of a word.
inline double oneToTwo(std::uint64_t word) {
    return std::bit_cast<double>((word >> 12) | 0x3FF0000000000000ULL);
}

// ln(u) for u in (0, 1]: u = 2^e m with m in [sqrt(1/2), sqrt(2)), then
// ln m = 2 atanh(s), s = (m - 1) / (m + 1), |s| < 0.172, by its series to
// s^11 (what is left is below 1e-10 of the result: noise values need no more).
// Estrin's scheme keeps the chain of dependent steps short.
inline double logOfUnit(double u) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(u);
    std::int64_t exponent = static_cast<std::int64_t>(bits >> 52) - 1023;
    double m = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFFULL) | 0x3FF0000000000000ULL);
    const bool high = m > 1.4142135623730951;
    m = high ? m * 0.5 : m;
    exponent += high ? 1 : 0;
    const double s = (m - 1.0) / (m + 1.0);
    const double z = s * s;
    const double z2 = z * z;
    const double z4 = z2 * z2;
    const double series = (1.0 + z * (1.0 / 3.0)) + z2 * (1.0 / 5.0 + z * (1.0 / 7.0)) +
                          z4 * (1.0 / 9.0 + z * (1.0 / 11.0));
    return static_cast<double>(exponent) * 0.6931471805599453 + 2.0 * s * series;
}

// sin and cos of a in [0, pi/4] by their Taylor series to a^13 and a^12
// (what is left is below 1e-11).
inline void sinCosEighth(double a, double& sine, double& cosine) {
    const double z = a * a;
    const double z2 = z * z;
    const double z4 = z2 * z2;
    const double s = (-1.0 / 6.0 + z * (1.0 / 120.0)) + z2 * (-1.0 / 5040.0 + z * (1.0 / 362880.0)) +
                     z4 * (-1.0 / 39916800.0 + z * (1.0 / 6227020800.0));
    sine = a + a * z * s;
    const double c = (-0.5 + z * (1.0 / 24.0)) + z2 * (-1.0 / 720.0 + z * (1.0 / 40320.0)) +
                     z4 * (-1.0 / 3628800.0 + z * (1.0 / 479001600.0));
    cosine = 1.0 + z * c;
}

// u1 in (0, 1] with 52 bits; the angle from the second word: its top three
// bits pick one eighth of the turn, the next 52 the place in it.
inline void transform(std::uint64_t w1, std::uint64_t w2, double& first, double& second) {
    const double u1 = 2.0 - oneToTwo(w1);
    const double radius = std::sqrt(-2.0 * logOfUnit(u1));
    const double a = (oneToTwo(w2 << 3) - 1.0) * 0.78539816339744831;
    // In the upper eighth of a quarter, sin and cos of (pi/4 - a) swapped.
    const bool upper = ((w2 >> 61) & 1U) != 0;
    double s, c;
    sinCosEighth(upper ? 0.78539816339744831 - a : a, s, c);
    const double cq = upper ? s : c;
    const double sq = upper ? c : s;
    const unsigned quarter = static_cast<unsigned>(w2 >> 62);
    // Turning (cq, sq) by quarter x 90 degrees.
    const double x = (quarter & 1U) ? -sq : cq;
    const double y = (quarter & 1U) ? cq : sq;
    const double sign = (quarter & 2U) ? -1.0 : 1.0;
    first = radius * x * sign;
    second = radius * y * sign;
}

// The generators as one vector of kL lanes, which the compiler splits into
// whatever vector unit the target has.
using WordVector = std::uint64_t __attribute__((vector_size(8 * kL)));

inline WordVector rotlVector(WordVector x, int k) { return (x << k) | (x >> (64 - k)); }

} // namespace

NormalGenerator::NormalGenerator(std::uint64_t seed, std::uint64_t stream) {
    std::uint64_t state = seed ^ rotl(stream * 0xD1B54A32D192ED03ULL, 17);
    state = splitmix64(state) ^ stream;
    for (int lane = 0; lane < kL; ++lane) {
        s0_[lane] = splitmix64(state);
        s1_[lane] = splitmix64(state);
        s2_[lane] = splitmix64(state);
        s3_[lane] = splitmix64(state);
    }
}


// One step of the generators: one word each.
struct NormalGenerator::Lanes {
    WordVector s0, s1, s2, s3;

    inline WordVector next() {
        const WordVector result = rotlVector(s0 + s3, 23) + s0;
        const WordVector t = s1 << 17;
        s2 ^= s0;
        s3 ^= s1;
        s1 ^= s2;
        s0 ^= s3;
        s2 ^= t;
        s3 = rotlVector(s3, 45);
        return result;
    }
};

NormalGenerator::Lanes NormalGenerator::loadLanes() const {
    Lanes lanes;
    std::memcpy(&lanes.s0, s0_, sizeof s0_);
    std::memcpy(&lanes.s1, s1_, sizeof s1_);
    std::memcpy(&lanes.s2, s2_, sizeof s2_);
    std::memcpy(&lanes.s3, s3_, sizeof s3_);
    return lanes;
}

void NormalGenerator::storeLanes(const Lanes& lanes) {
    std::memcpy(s0_, &lanes.s0, sizeof s0_);
    std::memcpy(s1_, &lanes.s1, sizeof s1_);
    std::memcpy(s2_, &lanes.s2, sizeof s2_);
    std::memcpy(s3_, &lanes.s3, sizeof s3_);
}

__attribute__((target_clones("default", "avx2", "arch=x86-64-v4")))
void NormalGenerator::fillWords(std::uint64_t* out, int n) {
    Lanes lanes = loadLanes();
    for (int i = 0; i < n; i += kL) {
        const WordVector words = lanes.next();
        std::memcpy(out + i, &words, sizeof words);
    }
    storeLanes(lanes);
}

__attribute__((target_clones("default", "avx2", "arch=x86-64-v4")))
void NormalGenerator::fillNormals(double* out, int n) {
    Lanes lanes = loadLanes();
    for (int i = 0; i < n; i += 2 * kL) {
        alignas(64) std::uint64_t first[kL];
        alignas(64) std::uint64_t second[kL];
        const WordVector a = lanes.next();
        const WordVector b = lanes.next();
        std::memcpy(first, &a, sizeof a);
        std::memcpy(second, &b, sizeof b);
        for (int lane = 0; lane < kL; ++lane) {
            transform(first[lane], second[lane], out[i + lane], out[i + kL + lane]);
        }
    }
    storeLanes(lanes);
}

void boxMuller(std::uint64_t u1, std::uint64_t u2, double& first, double& second) {
    transform(u1, u2, first, second);
}

} // namespace cofdm
