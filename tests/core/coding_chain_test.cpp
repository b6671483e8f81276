#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "cofdm/coding/bit_interleaver.h"
#include "cofdm/coding/frame_layout.h"
#include "cofdm/coding/soft_demapper.h"
#include "cofdm/coding/viterbi_decoder.h"

namespace cofdm::coding {
namespace {

// One frame through every block: encode, pad, interleave, map each carrier's
// four bits (the label's first bit first) on the constellation, demap with
// the carrier's weight, deinterleave, drop the pad, depuncture and decode.
std::vector<std::uint8_t> throughTheChain(const FrameLayout& f, const Constellation& table,
                                          const std::vector<std::uint8_t>& info,
                                          int notchedCarrier) {
    std::vector<std::uint8_t> coded = encodeTerminated(f.rate, info);
    coded.resize(static_cast<std::size_t>(f.channelBits()), 0); // the pad bits
    const BitInterleaver interleaver(f);
    std::vector<std::uint8_t> channel(coded.size());
    interleaver.interleave(coded, channel);

    std::vector<float> received(channel.size());
    for (std::size_t first = 0; first < channel.size(); first += 4) {
        int label = 0;
        for (std::size_t b = 0; b < 4; ++b)
            label = 2 * label + channel[first + b];
        const int carrier = static_cast<int>(first / 4) % f.activeCarriers;
        const double weight = carrier == notchedCarrier ? 0.0 : 10.0;
        const auto llr = demapMaxLog(table, table.point(label), weight);
        for (std::size_t b = 0; b < 4; ++b)
            received[first + b] = llr[b];
    }
    std::vector<float> deinterleaved(received.size());
    interleaver.deinterleave(received, deinterleaved);
    deinterleaved.resize(static_cast<std::size_t>(f.codedBits));
    std::vector<float> mother(2 * static_cast<std::size_t>(f.infoBits + f.tailBits));
    depuncture(f.rate, deinterleaved, mother);
    std::vector<std::uint8_t> decoded(info.size());
    ViterbiDecoder decoder;
    decoder.decode(mother, decoded);
    return decoded;
}

// The blocks agree on bit order and LLR signs: every rate, carrier count and
// constellation gives the information back; at rate 1/2 with the interleaver,
// a carrier lost entirely (weight 0, its bits erased) costs nothing either.
TEST(CodingChain, FrameComesBackThroughEveryBlock) {
    std::mt19937_64 rng(23);
    for (const Constellation* table : {&Constellation::panel(), &Constellation::gray()}) {
        for (int carriers : {1, 3, 8}) {
            for (CodeRate rate : kAllCodeRates) {
                const FrameLayout f = layoutFrame(carriers, 4, rate);
                std::vector<std::uint8_t> info(static_cast<std::size_t>(f.infoBits));
                for (auto& b : info)
                    b = static_cast<std::uint8_t>(rng() & 1u);
                SCOPED_TRACE(testing::Message()
                             << carriers << " carriers, rate " << codeRateName(rate));
                EXPECT_EQ(throughTheChain(f, *table, info, -1), info);
                if (rate == CodeRate::R1_2 && carriers == 8) {
                    EXPECT_EQ(throughTheChain(f, *table, info, 4), info) << "carrier 4 notched";
                }
            }
        }
    }
}

} // namespace
} // namespace cofdm::coding
