#pragma once

// The bit interleaver: one frame deep, over all its channel bits (the code
// word, then the pad bits).
//
// Coded bit i goes to
//   carrier  c = i mod C                       (C active carriers)
//   symbol   s = (i div C + 2 c) mod S         (S OFDM symbols in the frame)
//   label bit  (i div (C S) + c) mod B         (B bits per carrier-symbol)
// and sits in the frame's channel bits at ((s C) + c) B + label bit, symbol
// after symbol, carrier after carrier, the label's first bit first.
//
// Why: the channel this simulator teaches with is static, so its damage is a
// carrier (the echo's notch), not an instant. Dealing the bits round the
// carriers puts a notched carrier's bits on every C-th coded bit, never two
// neighbours, and the Viterbi decoder fills such evenly spread erasures in.
// The symbol steps by 2 per carrier so that neighbours are also in different
// OFDM symbols (the step from one round to the next, 2C - 3, is odd and so
// never a multiple of the even S): a burst in time (one symbol lost) erases
// bits at least 2C - 1 apart. The label bit turns with the carrier so that
// neighbours do not all ride the same bit position, whose reliability differs
// in 16-QAM (the magnitude bits are weaker than the sign bits).

#include <cstdint>
#include <span>
#include <vector>

#include "cofdm/coding/frame_layout.h"

namespace cofdm::coding {

class BitInterleaver {
public:
    explicit BitInterleaver(const FrameLayout& layout);

    int size() const { return static_cast<int>(position_.size()); }
    // Where coded bit i is sent, as an index in the frame's channel bits.
    int position(int i) const { return position_[static_cast<std::size_t>(i)]; }

    // coded and channel both size() long.
    void interleave(std::span<const std::uint8_t> coded, std::span<std::uint8_t> channel) const;
    void deinterleave(std::span<const float> channel, std::span<float> coded) const;

private:
    std::vector<std::int32_t> position_;
};

} // namespace cofdm::coding
