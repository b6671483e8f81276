#pragma once

// One frame's way through the code: information bits to the channel bits
// the mapper sends, and the channel bits' LLRs back to information bits.
//
// The channel bits are laid out symbol after symbol, active carrier after
// active carrier, each carrier-symbol's label first bit first (the
// interleaver's order). Without a code the frame's information bits are its
// channel bits and decoding is the sign of each LLR (hard decisions), so the
// link's own uncoded source goes through the same path.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "cofdm/coding/bit_interleaver.h"
#include "cofdm/coding/frame_layout.h"
#include "cofdm/coding/viterbi_decoder.h"

namespace cofdm::coding {

class FrameCodec {
public:
    // activeCarriers 1..8 at 4 bits a carrier-symbol; code none gives an
    // uncoded frame of as many symbols.
    FrameCodec(int activeCarriers, std::optional<CodeRate> code, bool interleave);

    const FrameLayout& layout() const { return layout_; }
    bool coded() const { return code_.has_value(); }
    int infoBits() const { return coded() ? layout_.infoBits : layout_.channelBits(); }
    int channelBits() const { return layout_.channelBits(); }

    // info infoBits() long; channel channelBits() long.
    void encode(std::span<const std::uint8_t> info, std::span<std::uint8_t> channel);
    void decode(std::span<const float> channelLlrs, std::span<std::uint8_t> info,
                ViterbiDecoder& decoder);
    // Two frames at once, as the decoder runs them fastest.
    void decodePair(std::span<const float> llrsA, std::span<std::uint8_t> infoA,
                    std::span<const float> llrsB, std::span<std::uint8_t> infoB,
                    ViterbiDecoder& decoder);

private:
    void toMother(std::span<const float> channelLlrs, std::vector<float>& mother);

    std::optional<CodeRate> code_;
    bool interleave_;
    FrameLayout layout_;
    std::optional<BitInterleaver> interleaver_;
    std::vector<std::uint8_t> coded_;
    std::vector<float> deinterleaved_;
    std::vector<float> motherA_;
    std::vector<float> motherB_;
};

} // namespace cofdm::coding
