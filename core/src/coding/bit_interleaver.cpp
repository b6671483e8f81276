/*
 * Builds a fixed bit-position table for one frame. interleave writes coded bit i to channel
 * position position_[i], and deinterleave reads the soft values back through the same table.
 */
#include "cofdm/coding/bit_interleaver.h"

#include <cassert>

namespace cofdm::coding {

BitInterleaver::BitInterleaver(const FrameLayout& layout) {
    const int carriers = layout.activeCarriers;
    const int symbols = layout.ofdmSymbols;
    const int labelBits = layout.bitsPerCarrierSymbol;
    position_.resize(static_cast<std::size_t>(layout.channelBits()));
    for (int i = 0; i < size(); ++i) {
        const int c = i % carriers;
        const int round = i / carriers;
        // Consecutive coded bits go to consecutive carriers. Each round moves one symbol on, and
        // carrier c starts 2c symbols later, which spreads neighbouring bits in both time and
        // frequency.
        const int s = (round + 2 * c) % symbols;
        // The bit's place within the carrier's label moves once per full pass over the symbols and
        // also shifts with the carrier.
        const int b = (round / symbols + c) % labelBits;
        position_[static_cast<std::size_t>(i)] = (s * carriers + c) * labelBits + b;
    }
}

void BitInterleaver::interleave(std::span<const std::uint8_t> coded,
                                std::span<std::uint8_t> channel) const {
    assert(coded.size() == position_.size() && channel.size() == position_.size());
    for (std::size_t i = 0; i < position_.size(); ++i)
        channel[static_cast<std::size_t>(position_[i])] = coded[i];
}

void BitInterleaver::deinterleave(std::span<const float> channel, std::span<float> coded) const {
    assert(coded.size() == position_.size() && channel.size() == position_.size());
    for (std::size_t i = 0; i < position_.size(); ++i)
        coded[i] = channel[static_cast<std::size_t>(position_[i])];
}

} // namespace cofdm::coding
