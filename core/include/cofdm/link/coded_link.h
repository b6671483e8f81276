#pragma once

// The link's own coded source and its decoder, one OFDM symbol at a time.
//
// The source draws seeded information bits a frame at a time (FrameCodec:
// encoded, interleaved or not), maps each active carrier's four channel bits
// on the constellation and hands out one symbol per call. The receiving side
// takes each symbol's equalised points with the carriers' channel-state
// weights, demaps them to LLRs and, when the frame's last symbol is in,
// decodes the frame and counts its information bits against what was sent.

#include <array>
#include <cstdint>
#include <vector>

#include "cofdm/coding/frame_codec.h"
#include "cofdm/link/constellation.h"
#include "cofdm/link/link_settings.h"
#include "cofdm/link/link_tick.h"
#include "cofdm/normal_generator.h"

namespace cofdm {

struct DecodedCounters {
    std::int64_t frames = 0;
    std::int64_t frameErrors = 0; // frames with at least one wrong information bit
    std::int64_t infoBits = 0;
    std::int64_t infoBitErrors = 0;

    double bitErrorRate() const; // 0 while nothing has been decoded
};

class CodedLink {
public:
    explicit CodedLink(const LinkSettings& settings);

    const coding::FrameCodec& codec() const { return codec_; }
    // The OFDM symbol of the frame sent next (0 .. 63).
    int symbolInFrame() const { return sent_; }

    // The next symbol: points on the active carriers, silence on the others.
    TransmittedTick nextSymbol();
    // That symbol as received; decodes when it closes the frame.
    void receiveSymbol(const TickReception& reception,
                       const std::array<double, kCarrierCount>& weights);

    const DecodedCounters& counters() const { return counters_; }

private:
    void drawFrame();

    const Constellation* constellation_;
    CarrierMask carriersOn_;
    int activeCarriers_ = 0;
    coding::FrameCodec codec_;
    coding::ViterbiDecoder decoder_;
    NormalGenerator source_;
    std::vector<std::uint64_t> words_;
    std::vector<std::uint8_t> info_;
    std::vector<std::uint8_t> channel_;
    std::vector<float> llrs_;
    std::vector<std::uint8_t> decoded_;
    int sent_ = 0;     // symbols of the current frame sent
    int received_ = 0; // and received
    DecodedCounters counters_;
};

// The stream of the NormalGenerator the link's own source draws from (the
// noise has its own generator).
inline constexpr std::uint64_t kOwnSourceStream = 0x50757263; // "Purc"

} // namespace cofdm
