/*
 * Wraps one frame's channel coding. encode runs the terminated punctured encoder, zero-fills the
 * pad bits and optionally interleaves. decode deinterleaves the soft values, depunctures them into
 * the mother code and hands them to a Viterbi decoder. Without a code rate, both paths pass bits
 * straight through, with hard decisions on decode. Scratch buffers are members, so one FrameCodec
 * is reused frame after frame.
 */
#include "cofdm/coding/frame_codec.h"

#include <algorithm>

#include "cofdm/link/constellation.h"

namespace cofdm::coding {

FrameCodec::FrameCodec(int activeCarriers, std::optional<CodeRate> code, bool interleave)
    : code_(code), interleave_(interleave && code.has_value()),
      layout_(layoutFrame(activeCarriers, Constellation::kBitsPerPoint,
                          code.value_or(CodeRate::R1_2))) {
    if (interleave_) interleaver_.emplace(layout_);
    coded_.resize(static_cast<std::size_t>(layout_.channelBits()));
    deinterleaved_.resize(static_cast<std::size_t>(layout_.channelBits()));
    // Two mother values per trellis step, tail steps included.
    const auto mother = 2 * static_cast<std::size_t>(layout_.infoBits + layout_.tailBits);
    motherA_.resize(mother);
    motherB_.resize(mother);
}

void FrameCodec::encode(std::span<const std::uint8_t> info, std::span<std::uint8_t> channel) {
    if (!coded()) {
        std::copy(info.begin(), info.end(), channel.begin());
        return;
    }
    std::span<std::uint8_t> codeWord(coded_);
    encodeTerminated(*code_, info, codeWord.first(static_cast<std::size_t>(layout_.codedBits)));
    std::fill(coded_.begin() + layout_.codedBits, coded_.end(), 0); // the pad bits
    if (interleave_)
        interleaver_->interleave(coded_, channel);
    else
        std::copy(coded_.begin(), coded_.end(), channel.begin());
}

void FrameCodec::toMother(std::span<const float> channelLlrs, std::vector<float>& mother) {
    std::span<const float> codeWord = channelLlrs;
    if (interleave_) {
        interleaver_->deinterleave(channelLlrs, deinterleaved_);
        codeWord = deinterleaved_;
    }
    // Only the first codedBits values carry the code word; the pad-bit values after them are
    // dropped.
    depuncture(*code_, codeWord.first(static_cast<std::size_t>(layout_.codedBits)), mother);
}

void FrameCodec::decode(std::span<const float> channelLlrs, std::span<std::uint8_t> info,
                        ViterbiDecoder& decoder) {
    if (!coded()) {
        // LLR = ln P(0) / P(1): a negative one decides 1.
        for (std::size_t i = 0; i < info.size(); ++i)
            info[i] = channelLlrs[i] < 0.0f ? 1 : 0;
        return;
    }
    toMother(channelLlrs, motherA_);
    decoder.decode(motherA_, info);
}

void FrameCodec::decodePair(std::span<const float> llrsA, std::span<std::uint8_t> infoA,
                            std::span<const float> llrsB, std::span<std::uint8_t> infoB,
                            ViterbiDecoder& decoder) {
    if (!coded()) {
        decode(llrsA, infoA, decoder);
        decode(llrsB, infoB, decoder);
        return;
    }
    toMother(llrsA, motherA_);
    // B needs its own buffer because motherA_ must still hold frame A when both go to the decoder
    // together.
    toMother(llrsB, motherB_);
    decoder.decodePair(motherA_, infoA, motherB_, infoB);
}

} // namespace cofdm::coding
