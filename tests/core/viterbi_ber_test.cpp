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

struct Count {
    std::int64_t bits = 0;
    std::int64_t errors = 0;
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
        for (int k = 0; k < kInfoBits; ++k)
            count.errors +=
                decoded[static_cast<std::size_t>(k)] != info[static_cast<std::size_t>(k)];
        count.bits += kInfoBits;
    }
    return count;
}

// The decoder against theory: at Eb/N0 4 and 4.5 dB the BER must lie between
// 0.3 and 1.2 times the union bound from the code's distance spectrum (to
// d = 26, at the nominal Eb/N0; the tail costs the simulation 0.013 dB).
//
// Sizing. Errors come in events of about 3 bits (36 information bits over the
// 11 events of weight 10), so what is Poisson is the number of events, and
// the relative spread of the bit count is about sqrt(3.5 / errors) (the mean
// square burst over the mean burst, about 3.5, on the error count). An exact
// decoder sits near 0.9 times the bound here (the bound's sum over events
// counts overlapping ones twice). With about 500 error bits at 4 dB and 240
// at 4.5 dB, the spread is 8 % and 12 %: from 0.9, the limit 1.2 is 3.6 and
// 2.8 standard deviations away. A decoder 0.3 dB worse would sit at 2.2 times
// the bound at 4 dB and 2.4 times at 4.5 dB (the bound at Eb/N0 - 0.3 dB over
// the bound at Eb/N0, times 0.9), far above 1.2: too coarse a quantisation
// fails here.
TEST(ViterbiBer, SoftDecisionsFollowTheUnionBound) {
    const DistanceSpectrum spectrum = walkTrellis(26);
    struct Case {
        double ebN0Db;
        int frames;
    };
    for (const Case c : {Case{4.0, 15000}, Case{4.5, 40000}}) {
        const double bound = unionBoundBer(spectrum, 0.5 * std::pow(10.0, c.ebN0Db / 10.0));
        const Count count = simulate(c.ebN0Db, c.frames, 20261213);
        const double ber = static_cast<double>(count.errors) / static_cast<double>(count.bits);
        std::printf(
            "Eb/N0 %.1f dB: %lld errors in %lld bits, BER %.3e, union bound %.3e, ratio %.2f\n",
            c.ebN0Db, static_cast<long long>(count.errors), static_cast<long long>(count.bits), ber,
            bound, ber / bound);
        EXPECT_GE(ber, 0.3 * bound) << "Eb/N0 " << c.ebN0Db;
        EXPECT_LE(ber, 1.2 * bound) << "Eb/N0 " << c.ebN0Db;
    }
}

} // namespace
} // namespace cofdm::coding::test
