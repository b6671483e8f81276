#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "cofdm/coding/convolutional_code.h"
#include "cofdm/coding/viterbi_decoder.h"
#include "cofdm/normal_generator.h"
#include "distance_spectrum.h"

namespace cofdm::coding::test {
namespace {

constexpr int kInfoBits = 2048; // a frame as the decoder benchmark's
constexpr int kSteps = kInfoBits + kMemory;
constexpr int kNormals = (2 * kSteps + 31) / 32 * 32;

// Errors closer than this belong to one error event (a wrong path through the
// trellis is rarely longer than a few constraint lengths).
constexpr int kEventGap = 6 * kConstraintLength;

struct Count {
    std::int64_t bits = 0;
    std::int64_t errors = 0;
    std::int64_t events = 0;
    double burstSquares = 0.0; // the sum over events of their error count squared
};

// Rate 1/2 on BPSK with Gaussian noise, the fast decoder, frames of 2048
// information bits; Eb/N0 is per information bit with the tail charged.
Count simulate(double ebN0Db, int frames, std::uint64_t seed) {
    const double esN0 = std::pow(10.0, ebN0Db / 10.0) * kInfoBits / (2.0 * kSteps);
    const double sigma = std::sqrt(1.0 / (2.0 * esN0));
    const double llrScale = 2.0 / (sigma * sigma);
    NormalGenerator random(seed, 0);
    ViterbiDecoder decoder;
    std::vector<std::uint64_t> words(kInfoBits / 64 < 16 ? 16 : kInfoBits / 64);
    std::vector<std::uint8_t> info(kInfoBits), decoded(kInfoBits), channel(2 * kSteps);
    std::vector<double> noise(kNormals);
    std::vector<float> llr(2 * kSteps);
    Count count;
    for (int f = 0; f < frames; ++f) {
        random.fillWords(words.data(), static_cast<int>(words.size()));
        for (int k = 0; k < kInfoBits; ++k)
            info[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(
                (words[static_cast<std::size_t>(k / 64)] >> (k % 64)) & 1u);
        encodeTerminated(CodeRate::R1_2, info, channel);
        random.fillNormals(noise.data(), kNormals);
        for (std::size_t k = 0; k < llr.size(); ++k)
            llr[k] = static_cast<float>(llrScale * ((channel[k] ? -1.0 : 1.0) + sigma * noise[k]));
        decoder.decode(llr, decoded);
        int burst = 0;
        int lastError = -kEventGap;
        for (int k = 0; k < kInfoBits; ++k) {
            if (decoded[static_cast<std::size_t>(k)] == info[static_cast<std::size_t>(k)]) continue;
            if (k - lastError >= kEventGap && burst > 0) {
                count.burstSquares += static_cast<double>(burst) * burst;
                ++count.events;
                burst = 0;
            }
            ++burst;
            ++count.errors;
            lastError = k;
        }
        if (burst > 0) {
            count.burstSquares += static_cast<double>(burst) * burst;
            ++count.events;
        }
        count.bits += kInfoBits;
    }
    return count;
}

// The decoder against theory: at Eb/N0 4 and 4.5 dB the BER must lie between
// 0.3 and 1.2 times the union bound from the code's distance spectrum (to
// d = 26, at the nominal Eb/N0; the tail costs the simulation 0.013 dB, about
// 3 % more errors).
//
// Sizing. Errors come in events of a few bits, so what is Poisson is the
// number of events, and the error count is a compound Poisson sum whose
// variance is estimated by the sum of the squared event sizes (about 5 times
// the count here). An exact decoder sits near 0.9 times the bound at 4 dB and
// near 1.0 at 4.5 dB, where the bound is tight. At 4 dB, 3e7 bits give about
// 500 errors, a spread of 10 %: the limit 1.2 is about 3 standard deviations
// away and is applied as it is. At 4.5 dB the same margin would take 5e8
// bits, too long under the sanitizers; 8e7 bits give about 250 errors (a
// spread of 14 %), and the upper limit there is 1.2 times the bound plus 3
// standard deviations of the measured count (from its own events).
// A decoder 0.3 dB worse fails either way: with this seed the fast decoder
// measures 4.2e-5 at 3.7 dB and 8.3e-6 at 4.2 dB, 2.2 and 2.7 times the
// bounds at 4 and 4.5 dB, where the limits are 1.2 and about 1.6 times.
TEST(ViterbiBer, SoftDecisionsFollowTheUnionBound) {
    const DistanceSpectrum spectrum = walkTrellis(26);
    struct Case {
        double ebN0Db;
        int frames;
        bool allowSpread;
    };
    for (const Case c : {Case{4.0, 15000, false}, Case{4.5, 40000, true}}) {
        const double bound = unionBoundBer(spectrum, 0.5 * std::pow(10.0, c.ebN0Db / 10.0));
        const Count count = simulate(c.ebN0Db, c.frames, 20261213);
        const double bits = static_cast<double>(count.bits);
        const double ber = static_cast<double>(count.errors) / bits;
        const double spread = std::sqrt(count.burstSquares) / bits;
        std::printf("Eb/N0 %.1f dB: %lld errors in %lld events, %lld bits, BER %.3e (sd %.1e), "
                    "union bound %.3e, ratio %.2f\n",
                    c.ebN0Db, static_cast<long long>(count.errors),
                    static_cast<long long>(count.events), static_cast<long long>(count.bits), ber,
                    spread, bound, ber / bound);
        EXPECT_GE(ber, 0.3 * bound) << "Eb/N0 " << c.ebN0Db;
        EXPECT_LE(ber, 1.2 * bound + (c.allowSpread ? 3.0 * spread : 0.0)) << "Eb/N0 " << c.ebN0Db;
    }
}

} // namespace
} // namespace cofdm::coding::test
