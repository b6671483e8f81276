#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cofdm/coding/convolutional_code.h"

namespace cofdm::coding {
namespace {

// The generators' taps, the current input first: 171 = 1 111 001 and
// 133 = 1 011 011 read from the most significant bit.
TEST(ConvolutionalEncoder, ImpulseResponseIsTheGeneratorsInterleavedXFirst) {
    const std::string x = "1111001";
    const std::string y = "1011011";
    std::vector<std::uint8_t> impulse(7, 0);
    impulse[0] = 1;
    const std::vector<std::uint8_t> out = encodeMother(impulse);
    ASSERT_EQ(out.size(), 14u);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(out[2 * k], x[k] - '0') << "X output " << k;
        EXPECT_EQ(out[2 * k + 1], y[k] - '0') << "Y output " << k;
    }
}

// A terminated block is the mother code of the bits and six zeros, punctured:
// the impulse again, through the tail, at rate 1/2.
TEST(ConvolutionalEncoder, TerminatedBlockEndsWithTheTail) {
    const std::vector<std::uint8_t> one{1};
    const std::vector<std::uint8_t> out = encodeTerminated(CodeRate::R1_2, one);
    const std::vector<std::uint8_t> expected{1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1};
    EXPECT_EQ(out, expected);
}

// Which mother-code outputs each rate sends, in order, over two periods
// (X1 Y1 X2 Y2 ... numbered 0 1 2 3 ...): X1 Y1 Y2 at 2/3, X1 Y1 Y2 X3 at
// 3/4, X1 Y1 Y2 X3 Y4 X5 at 5/6, X1 Y1 Y2 Y3 Y4 X5 Y6 X7 at 7/8.
struct PunctureCase {
    CodeRate rate;
    int period;
    std::vector<int> sentPerPeriod;
};

TEST(Puncturing, SendsTheBroadcastPatternsInOrder) {
    const PunctureCase cases[] = {
        {CodeRate::R1_2, 1, {0, 1}},
        {CodeRate::R2_3, 2, {0, 1, 3}},
        {CodeRate::R3_4, 3, {0, 1, 3, 4}},
        {CodeRate::R5_6, 5, {0, 1, 3, 4, 7, 8}},
        {CodeRate::R7_8, 7, {0, 1, 3, 5, 7, 8, 11, 12}},
    };
    for (const PunctureCase& c : cases) {
        std::vector<std::uint8_t> mother(static_cast<std::size_t>(4 * c.period));
        for (std::size_t k = 0; k < mother.size(); ++k)
            mother[k] = static_cast<std::uint8_t>(k); // each position marked by its index
        std::vector<int> expected;
        for (int period = 0; period < 2; ++period)
            for (int index : c.sentPerPeriod)
                expected.push_back(index + 2 * c.period * period);
        const std::vector<std::uint8_t> sent = puncture(c.rate, mother);
        EXPECT_EQ(std::vector<int>(sent.begin(), sent.end()), expected) << codeRateName(c.rate);
    }
}

// n information bits give n / rate channel bits when n fills whole periods,
// and the punctured stream has the length announced for any n; depuncturing
// puts every value back in its place with erasures elsewhere.
TEST(Puncturing, RateAndLengthOfEveryPattern) {
    const double rates[] = {1.0 / 2, 2.0 / 3, 3.0 / 4, 5.0 / 6, 7.0 / 8};
    for (CodeRate rate : kAllCodeRates) {
        const PuncturePattern& p = puncturePattern(rate);
        EXPECT_DOUBLE_EQ(static_cast<double>(p.numerator) / p.denominator,
                         rates[static_cast<int>(rate)]);
        EXPECT_EQ(puncturedLength(rate, 420), 420 * p.denominator / p.numerator)
            << codeRateName(rate); // 420 is a multiple of every period
        for (int n = 0; n <= 30; ++n) {
            std::vector<std::uint8_t> mother(static_cast<std::size_t>(2 * n));
            for (std::size_t k = 0; k < mother.size(); ++k)
                mother[k] = static_cast<std::uint8_t>(k + 1);
            const std::vector<std::uint8_t> sent = puncture(rate, mother);
            ASSERT_EQ(static_cast<std::int64_t>(sent.size()), puncturedLength(rate, n))
                << codeRateName(rate) << " n " << n;
            std::vector<float> received(sent.begin(), sent.end());
            std::vector<float> back(mother.size(), -1.0f);
            depuncture(rate, received, back);
            for (std::size_t k = 0; k < back.size(); ++k) {
                const bool kept = (k % 2 == 0 ? p.keepX : p.keepY)[k / 2 % p.period] == '1';
                EXPECT_EQ(back[k], kept ? static_cast<float>(k + 1) : 0.0f)
                    << codeRateName(rate) << " position " << k;
            }
        }
    }
}

// The code is linear: the encoding of a sum is the sum of the encodings.
TEST(ConvolutionalEncoder, IsLinear) {
    std::mt19937 rng(7);
    std::vector<std::uint8_t> a(100), b(100), sum(100);
    for (std::size_t k = 0; k < a.size(); ++k) {
        a[k] = static_cast<std::uint8_t>(rng() & 1u);
        b[k] = static_cast<std::uint8_t>(rng() & 1u);
        sum[k] = a[k] ^ b[k];
    }
    for (CodeRate rate : kAllCodeRates) {
        const auto ca = encodeTerminated(rate, a);
        const auto cb = encodeTerminated(rate, b);
        const auto cs = encodeTerminated(rate, sum);
        for (std::size_t k = 0; k < cs.size(); ++k)
            ASSERT_EQ(cs[k], ca[k] ^ cb[k]) << codeRateName(rate) << " bit " << k;
    }
}

} // namespace
} // namespace cofdm::coding
