#pragma once

// The sweep's coded chain: the receiver's stages after the FFT on whole
// frames, batched over one sweep block.
//
// A block is kSweepBlockSymbols OFDM symbols, kSweepBlockSymbols / 64 whole
// frames (frames never cross a block, so blocks stay independent). The
// block's information bits are drawn from its stream, every frame encoded
// and interleaved by FrameCodec and mapped on the active carriers; the
// symbols go through FastLinkChain::receive (the link's linear map and the
// noise at the FFT output, exactly the plain chain in distribution), the
// line before the first one holding a random symbol as it would in a long
// transmission. Then, frame by frame, the soft demapper with the carriers'
// channel-state weights, the deinterleaver, the depuncturer and the Viterbi
// decoder, the same blocks LinkModel's own source goes through.

#include <array>
#include <cstdint>
#include <optional>

#include "cofdm/coding/convolutional_code.h"
#include "cofdm/link/constellation.h"
#include "cofdm/link/link_operator.h"
#include "cofdm/sweep/fast_link_chain.h"

namespace cofdm {

class CodedLinkChain {
public:
    // weights: each carrier's channel-state weight at this Es/N0.
    CodedLinkChain(const LinkOperator& link, double esN0Db, const Constellation& constellation,
                   coding::CodeRate code, bool interleave,
                   const std::array<double, kCarrierCount>& weights);

    static constexpr int kFramesPerBlock = 4096 / 64;

    int infoBitsPerFrame() const { return infoBitsPerFrame_; }

    // Up to maxFrames frames of the block drawn from `stream`; stops after the
    // frame at which the decoded bit errors reach errorLimit. Counts
    // information bits in bits/bitErrors, one error event per wrongly
    // decoded frame, and the bits before decoding in rawBits/rawBitErrors.
    // Every frame of the block is drawn and sent whatever maxFrames is, so a
    // lower limit counts a prefix of a longer run.
    ChainCounts run(RandomStream stream, std::int64_t maxFrames, std::int64_t errorLimit) const;

private:
    FastLinkChain chain_;
    const Constellation* constellation_;
    coding::CodeRate code_;
    bool interleave_;
    std::array<double, kCarrierCount> weights_;
    CarrierMask carriersOn_;
    int activeCarriers_;
    int infoBitsPerFrame_;
};

} // namespace cofdm
