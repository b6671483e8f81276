/*
 * Checks the bit interleaver for one to eight carriers at two code rates: its positions must be a
 * permutation of the frame's channel bits, deinterleave must undo interleave, and neighbouring
 * coded bits must be spread across carriers and symbols. Each channel position is split into a
 * symbol and a carrier by slotOf before the spreading checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "cofdm/coding/bit_interleaver.h"

namespace cofdm::coding {
namespace {

struct Slot {
    int symbol;
    int carrier;
};

Slot slotOf(const FrameLayout& f, int position) {
    const int perSymbol = f.activeCarriers * f.bitsPerCarrierSymbol;
    // A position counts whole symbols first, then whole carrier-symbols within the symbol. With 8
    // active carriers and 4 bits per carrier-symbol, perSymbol is 32, so position 75 is symbol 2
    // (75 / 32) and carrier 2 (75 % 32 = 11, 11 / 4 = 2).
    return {position / perSymbol, position % perSymbol / f.bitsPerCarrierSymbol};
}

// Over every carrier count and rate: a permutation of the frame's channel
// bits, undone by the inverse; neighbouring coded bits on different carriers
// (when there are two) and in different symbols; any C neighbours on all C
// carriers; any 8 neighbours over at least 4 symbols.
TEST(BitInterleaver, SpreadsNeighboursOverCarriersAndSymbols) {
    for (int carriers = 1; carriers <= 8; ++carriers) {
        for (CodeRate rate : {CodeRate::R1_2, CodeRate::R7_8}) {
            const FrameLayout f = layoutFrame(carriers, 4, rate);
            const BitInterleaver interleaver(f);
            SCOPED_TRACE(testing::Message()
                         << carriers << " carriers, rate " << codeRateName(rate));
            ASSERT_EQ(interleaver.size(), f.channelBits());

            std::vector<int> hits(static_cast<std::size_t>(f.channelBits()), 0);
            for (int i = 0; i < interleaver.size(); ++i) {
                const int p = interleaver.position(i);
                ASSERT_GE(p, 0);
                ASSERT_LT(p, f.channelBits());
                ++hits[static_cast<std::size_t>(p)];
            }
            // The size equals channelBits, so every slot hit exactly once means no position is
            // repeated or missed.
            EXPECT_EQ(std::count(hits.begin(), hits.end(), 1), f.channelBits());

            std::vector<std::uint8_t> coded(static_cast<std::size_t>(f.channelBits()));
            for (std::size_t i = 0; i < coded.size(); ++i)
                coded[i] = static_cast<std::uint8_t>(i * 37 % 251);
            std::vector<std::uint8_t> channel(coded.size());
            interleaver.interleave(coded, channel);
            std::vector<float> received(channel.begin(), channel.end());
            std::vector<float> back(coded.size());
            interleaver.deinterleave(received, back);
            for (std::size_t i = 0; i < coded.size(); ++i)
                ASSERT_EQ(back[i], coded[i]) << "coded bit " << i;

            // This starts at 8, the most symbols an 8-bit window can reach, so the minimum can
            // only fall.
            int fewestSymbols = 8;
            for (int i = 0; i + 1 < interleaver.size(); ++i) {
                const Slot a = slotOf(f, interleaver.position(i));
                const Slot b = slotOf(f, interleaver.position(i + 1));
                // With one carrier, every bit sits on carrier 0.
                if (carriers > 1) {
                    ASSERT_NE(a.carrier, b.carrier) << "coded bit " << i;
                }
                ASSERT_NE(a.symbol, b.symbol) << "coded bit " << i;
                // The window of `carriers` coded bits starting at i must fit inside the frame.
                if (i + carriers <= interleaver.size()) {
                    std::set<int> carrierSet;
                    for (int k = 0; k < carriers; ++k)
                        carrierSet.insert(slotOf(f, interleaver.position(i + k)).carrier);
                    ASSERT_EQ(static_cast<int>(carrierSet.size()), carriers) << "coded bit " << i;
                }
                if (i + 8 <= interleaver.size()) {
                    std::set<int> symbolSet;
                    for (int k = 0; k < 8; ++k)
                        symbolSet.insert(slotOf(f, interleaver.position(i + k)).symbol);
                    fewestSymbols = std::min(fewestSymbols, static_cast<int>(symbolSet.size()));
                }
            }
            EXPECT_GE(fewestSymbols, 4);
        }
    }
}

} // namespace
} // namespace cofdm::coding
