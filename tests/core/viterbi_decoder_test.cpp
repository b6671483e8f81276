#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "cofdm/coding/convolutional_code.h"
#include "cofdm/coding/viterbi_decoder.h"
#include "cofdm/coding/viterbi_reference.h"

namespace cofdm::coding {
namespace {

std::vector<std::uint8_t> randomBits(std::mt19937_64& rng, std::size_t n) {
    std::vector<std::uint8_t> bits(n);
    for (auto& b : bits)
        b = static_cast<std::uint8_t>(rng() & 1u);
    return bits;
}

// Channel bits as noiseless LLRs: +1 for 0, -1 for 1.
std::vector<float> hardLlrs(const std::vector<std::uint8_t>& channel) {
    std::vector<float> llr(channel.size());
    for (std::size_t k = 0; k < channel.size(); ++k)
        llr[k] = channel[k] ? -1.0f : 1.0f;
    return llr;
}

std::vector<float> onMotherGrid(CodeRate rate, const std::vector<float>& received,
                                std::size_t info) {
    std::vector<float> mother(2 * (info + kMemory));
    depuncture(rate, received, mother);
    return mother;
}

std::vector<ViterbiKernel> kernelsHere() {
    std::vector<ViterbiKernel> kernels;
    for (ViterbiKernel k : {ViterbiKernel::Sse2, ViterbiKernel::Avx2, ViterbiKernel::Avx512})
        if (ViterbiDecoder::supported(k)) kernels.push_back(k);
    return kernels;
}

std::vector<std::uint8_t> decodeFast(ViterbiDecoder& decoder, const std::vector<float>& mother) {
    std::vector<std::uint8_t> info(mother.size() / 2 - kMemory);
    decoder.decode(mother, info);
    return info;
}

// Without noise every decoder returns the information exactly, at every rate
// (the punctured positions decoded as erasures) and every frame length.
TEST(ViterbiDecoder, NoiselessFramesDecodeExactlyAtEveryRate) {
    std::mt19937_64 rng(3);
    for (CodeRate rate : kAllCodeRates) {
        for (std::size_t length : {1u, 2u, 13u, 64u, 500u, 2048u}) {
            SCOPED_TRACE(testing::Message()
                         << "rate " << codeRateName(rate) << ", " << length << " bits");
            const auto info = randomBits(rng, length);
            const auto mother = onMotherGrid(rate, hardLlrs(encodeTerminated(rate, info)), length);
            EXPECT_EQ(decodeViterbiReference(mother), info);
            for (ViterbiKernel kernel : kernelsHere()) {
                ViterbiDecoder decoder(kernel);
                EXPECT_EQ(decodeFast(decoder, mother), info)
                    << "kernel " << static_cast<int>(kernel);
            }
        }
    }
}

// Free distance 10: hard decisions correct any four channel errors. Every
// pattern of up to four errors on a frame of 10 information bits (32 channel
// bits, 41,449 patterns), with both decoders.
TEST(ViterbiDecoder, HardDecisionsCorrectEveryPatternOfFourErrorsOnAShortFrame) {
    std::mt19937_64 rng(5);
    const auto info = randomBits(rng, 10);
    const auto sent = hardLlrs(encodeTerminated(CodeRate::R1_2, info));
    const int n = static_cast<int>(sent.size());
    ViterbiDecoder decoder;
    int patterns = 0;
    std::vector<float> llr = sent;
    auto check = [&] {
        ++patterns;
        ASSERT_EQ(decodeFast(decoder, llr), info) << "pattern " << patterns;
        ASSERT_EQ(decodeViterbiReference(llr), info) << "pattern " << patterns;
    };
    // Error positions a < b < c < d, the missing ones written -1 in front.
    for (int a = -1; a < n; ++a) {
        for (int b = a < 0 ? -1 : a + 1; b < n; ++b) {
            for (int c = b < 0 ? -1 : b + 1; c < n; ++c) {
                for (int d = c < 0 ? -1 : c + 1; d < n; ++d) {
                    for (int p : {a, b, c, d})
                        if (p >= 0)
                            llr[static_cast<std::size_t>(p)] = -llr[static_cast<std::size_t>(p)];
                    check();
                    for (int p : {a, b, c, d})
                        if (p >= 0)
                            llr[static_cast<std::size_t>(p)] = -llr[static_cast<std::size_t>(p)];
                    if (testing::Test::HasFatalFailure()) return;
                }
            }
        }
    }
    EXPECT_EQ(patterns, 1 + 32 + 496 + 4960 + 35960);
}

// The same on 2048-bit frames, by a seeded sample: four errors anywhere, and
// four within 24 channel bits (one constraint length and a half of the
// trellis), where they are hardest to tell from a neighbouring code word.
TEST(ViterbiDecoder, HardDecisionsCorrectSampledFourErrorPatternsOnLongFrames) {
    std::mt19937_64 rng(9);
    const auto info = randomBits(rng, 2048);
    const auto sent = hardLlrs(encodeTerminated(CodeRate::R1_2, info));
    ViterbiDecoder decoder;
    for (int trial = 0; trial < 1000; ++trial) {
        const bool clustered = trial % 2 == 1;
        std::vector<float> llr = sent;
        const std::size_t start = rng() % (sent.size() - 24);
        int flipped = 0;
        while (flipped < 4) {
            const std::size_t p = clustered ? start + rng() % 24 : rng() % sent.size();
            if (llr[p] != sent[p]) continue;
            llr[p] = -llr[p];
            ++flipped;
        }
        ASSERT_EQ(decodeFast(decoder, llr), info) << "trial " << trial;
        if (trial < 40) {
            ASSERT_EQ(decodeViterbiReference(llr), info) << "trial " << trial;
        }
    }
}

// A frame whose LLRs hold a NaN or an infinity cannot be scaled: it decodes
// as a frame of erasures does, in every kernel, rather than as garbage or
// out of bounds.
TEST(ViterbiDecoder, FrameWithoutFiniteLlrsDecodesAsErasures) {
    std::mt19937_64 rng(19);
    const auto info = randomBits(rng, 300);
    const auto sent = hardLlrs(encodeTerminated(CodeRate::R1_2, info));
    const std::vector<float> erased(sent.size(), 0.0f);
    for (ViterbiKernel kernel : kernelsHere()) {
        ViterbiDecoder decoder(kernel);
        const auto expected = decodeFast(decoder, erased);
        for (float bad : {NAN, INFINITY, -INFINITY}) {
            std::vector<float> llr = sent;
            llr[77] = bad;
            EXPECT_EQ(decodeFast(decoder, llr), expected)
                << "kernel " << static_cast<int>(kernel) << ", " << bad;
        }
    }
}

struct NoisyFrame {
    std::vector<std::uint8_t> info;
    std::vector<float> mother;
};

// BPSK at Eb/N0 (per information bit, tail charged): LLR = 2 r / sigma^2.
NoisyFrame noisyFrame(std::mt19937_64& rng, CodeRate rate, std::size_t length, double ebN0Db) {
    NoisyFrame f;
    f.info = randomBits(rng, length);
    const auto channel = encodeTerminated(rate, f.info);
    const double ebN0 = std::pow(10.0, ebN0Db / 10.0);
    const double esN0 = ebN0 * static_cast<double>(length) / static_cast<double>(channel.size());
    const double sigma = std::sqrt(1.0 / (2.0 * esN0));
    std::normal_distribution<double> noise(0.0, sigma);
    std::vector<float> llr(channel.size());
    for (std::size_t k = 0; k < channel.size(); ++k)
        llr[k] =
            static_cast<float>(2.0 * ((channel[k] ? -1.0 : 1.0) + noise(rng)) / (sigma * sigma));
    f.mother = onMotherGrid(rate, llr, length);
    return f;
}

// The kernels do the same integer arithmetic in different widths: the same
// decoded bits on noisy frames, errors included.
TEST(ViterbiDecoder, KernelsDecodeAlike) {
    std::mt19937_64 rng(13);
    const auto kernels = kernelsHere();
    for (int frame = 0; frame < 60; ++frame) {
        const CodeRate rate = kAllCodeRates[frame % 5];
        const NoisyFrame f = noisyFrame(rng, rate, 700, 2.0 + 0.5 * (frame % 5));
        ViterbiDecoder first(kernels.front());
        const auto expected = decodeFast(first, f.mother);
        for (ViterbiKernel kernel : kernels) {
            ViterbiDecoder decoder(kernel);
            EXPECT_EQ(decodeFast(decoder, f.mother), expected)
                << "frame " << frame << ", kernel " << static_cast<int>(kernel);
        }
    }
}

// Two frames decoded side by side come out as each decoded alone, whatever
// the kernel, frames of different lengths included (decoded one by one).
TEST(ViterbiDecoder, PairDecodesAsTwoSingles) {
    std::mt19937_64 rng(29);
    for (ViterbiKernel kernel : kernelsHere()) {
        ViterbiDecoder decoder(kernel);
        for (int trial = 0; trial < 12; ++trial) {
            const std::size_t lengthB = trial % 4 == 3 ? 300 : 2048;
            const NoisyFrame a = noisyFrame(rng, CodeRate::R1_2, 2048, 1.0 + 0.5 * (trial % 4));
            const NoisyFrame b = noisyFrame(rng, CodeRate::R3_4, lengthB, 2.0 + 0.5 * (trial % 4));
            std::vector<std::uint8_t> pairA(a.info.size()), pairB(b.info.size());
            decoder.decodePair(a.mother, pairA, b.mother, pairB);
            EXPECT_EQ(pairA, decodeFast(decoder, a.mother)) << "trial " << trial;
            EXPECT_EQ(pairB, decodeFast(decoder, b.mother)) << "trial " << trial;
        }
    }
}

// The fast decoder rounds the LLRs; it must lose nothing that shows against
// the double-precision reference. On the same noisy frames, count the frames
// only the fast one gets wrong (n10) and those only the reference gets wrong
// (n01). If both were equally good, n10 given n10 + n01 would be binomial
// with p = 1/2 (McNemar's test): n10 - n01 above 3 sqrt(n10 + n01) then has
// a probability near 0.1 %.
TEST(ViterbiDecoder, FastDecoderLosesNothingAgainstTheReference) {
    std::mt19937_64 rng(17);
    ViterbiDecoder decoder;
    int onlyFastWrong = 0;
    int onlyReferenceWrong = 0;
    int bothWrong = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const CodeRate rate = frame % 2 == 0 ? CodeRate::R1_2 : CodeRate::R3_4;
        const NoisyFrame f = noisyFrame(rng, rate, 256, rate == CodeRate::R1_2 ? 1.5 : 3.0);
        const bool fastWrong = decodeFast(decoder, f.mother) != f.info;
        const bool referenceWrong = decodeViterbiReference(f.mother) != f.info;
        onlyFastWrong += fastWrong && !referenceWrong;
        onlyReferenceWrong += referenceWrong && !fastWrong;
        bothWrong += fastWrong && referenceWrong;
    }
    // The frames must be noisy enough for the comparison to mean something.
    EXPECT_GE(bothWrong + onlyFastWrong + onlyReferenceWrong, 20);
    EXPECT_LE(onlyFastWrong - onlyReferenceWrong,
              3.0 * std::sqrt(static_cast<double>(onlyFastWrong + onlyReferenceWrong)))
        << "only fast wrong " << onlyFastWrong << ", only reference wrong " << onlyReferenceWrong
        << ", both " << bothWrong;
}

} // namespace
} // namespace cofdm::coding
