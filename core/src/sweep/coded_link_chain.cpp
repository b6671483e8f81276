/*
 * Runs one block of coded frames through the link. It draws random information bits, encodes each
 * frame, packs the channel bits into 4-bit patterns on the active carriers, and sends every symbol
 * through the chain's receive with a noise stream of the same seed. It then demaps the received
 * points to weighted LLRs, decodes frames two at a time, and counts coded and raw bit errors,
 * stopping once the error limit is reached.
 */
#include "cofdm/sweep/coded_link_chain.h"

#include <algorithm>
#include <vector>

#include "cofdm/coding/frame_codec.h"
#include "cofdm/coding/frame_layout.h"
#include "cofdm/coding/soft_demapper.h"
#include "cofdm/normal_generator.h"
#include "cofdm/sweep/ber_sweep.h"

namespace cofdm {

namespace {

constexpr int kBits = Constellation::kBitsPerPoint;
// The block's frames must fill exactly one sweep block of OFDM symbols.
static_assert(CodedLinkChain::kFramesPerBlock * coding::kFrameOfdmSymbols == kSweepBlockSymbols);

// The block's bits and its noise come from two streams of the same seed:
// the block's own (bits) and the block's with the top bit set (noise).
constexpr std::uint64_t kNoiseStreamBit = 1ULL << 63;

} // namespace

// The inner chain is built with noise on. A throwaway codec over the active carriers fixes the
// information bits per frame.
CodedLinkChain::CodedLinkChain(const LinkOperator& link, double esN0Db,
                               const Constellation& constellation, coding::CodeRate code,
                               bool interleave, const std::array<double, kCarrierCount>& weights)
    : chain_(link, esN0Db, true, constellation), constellation_(&constellation), code_(code),
      interleave_(interleave), weights_(weights), carriersOn_(link.carriersOn),
      activeCarriers_(static_cast<int>(std::count(carriersOn_.begin(), carriersOn_.end(), true))),
      infoBitsPerFrame_(coding::FrameCodec(activeCarriers_, code, interleave).infoBits()) {}

ChainCounts CodedLinkChain::run(RandomStream stream, std::int64_t maxFrames,
                                std::int64_t errorLimit) const {
    ChainCounts counts;
    // With no carrier on there is nothing to encode, so the counts stay zero.
    if (maxFrames <= 0 || activeCarriers_ == 0) return counts;
    coding::FrameCodec codec(activeCarriers_, code_, interleave_);
    coding::ViterbiDecoder decoder;
    const int frames = kFramesPerBlock;
    const auto infoBits = static_cast<std::size_t>(codec.infoBits());
    const auto channelBits = static_cast<std::size_t>(codec.channelBits());
    const int symbolsPerFrame = codec.layout().ofdmSymbols;

    // The bits: one random symbol for the line before, then each frame's
    // information in whole words.
    NormalGenerator generator(stream.seed, stream.stream);
    // Words per frame round up: 100 information bits take 2 words, and bits 100 to 127 of the
    // second go unused.
    const std::size_t wordsPerFrame = (infoBits + 63) / 64;
    // One word for the line-before symbol plus each frame's words, rounded up to a whole number of
    // generator lanes.
    std::vector<std::uint64_t> words((1 + frames * wordsPerFrame + NormalGenerator::kLanes - 1) /
                                     NormalGenerator::kLanes * NormalGenerator::kLanes);
    generator.fillWords(words.data(), static_cast<int>(words.size()));

    std::vector<std::uint8_t> info(infoBits * static_cast<std::size_t>(frames));
    std::vector<std::uint8_t> channel(channelBits * static_cast<std::size_t>(frames));
    std::vector<SymbolPatterns> symbols(1 + static_cast<std::size_t>(frames * symbolsPerFrame));
    // Row 0 is the symbol on the line before, so the link's previous-symbol term has something to
    // act on. Every carrier takes a nibble, including carriers that are off.
    for (int k = 0; k < kCarrierCount; ++k)
        symbols[0][k] = static_cast<std::uint8_t>((words[0] >> (4 * k)) & 15U);
    for (int f = 0; f < frames; ++f) {
        std::uint8_t* bits = info.data() + infoBits * static_cast<std::size_t>(f);
        const std::uint64_t* w = words.data() + 1 + wordsPerFrame * static_cast<std::size_t>(f);
        for (std::size_t i = 0; i < infoBits; ++i)
            bits[i] = static_cast<std::uint8_t>((w[i / 64] >> (i % 64)) & 1U);
        std::uint8_t* sent = channel.data() + channelBits * static_cast<std::size_t>(f);
        codec.encode({bits, infoBits}, {sent, channelBits});
        for (int s = 0; s < symbolsPerFrame; ++s) {
            SymbolPatterns& patterns =
                symbols[1 + static_cast<std::size_t>(f * symbolsPerFrame + s)];
            int c = 0;
            for (int k = 0; k < kCarrierCount; ++k) {
                // Off carriers keep pattern 0 from the vector's value-initialisation.
                if (!carriersOn_[k]) continue;
                // Channel bits run symbol by symbol, then active carrier by carrier, kBits to a
                // label, with label[0] as the high bit: labels 1, 0, 1, 1 give pattern 11.
                const std::uint8_t* label = sent + (s * activeCarriers_ + c) * kBits;
                patterns[k] = static_cast<std::uint8_t>(label[0] << 3 | label[1] << 2 |
                                                        label[2] << 1 | label[3]);
                ++c;
            }
        }
    }
    // Setting the top bit of the stream keeps the noise apart from the bits while both stay
    // reproducible from one seed.
    const std::vector<ReceivedPoints> received =
        chain_.receive(symbols, {stream.seed, stream.stream | kNoiseStreamBit});

    std::vector<float> llrs(2 * channelBits);
    coding::MaxLogDemapper demapper(*constellation_);
    std::vector<ComplexPoint> framePoints(channelBits / kBits);
    std::vector<float> frameWeights(channelBits / kBits);
    std::array<float, kCarrierCount> weights{};
    for (int k = 0; k < kCarrierCount; ++k)
        weights[k] = static_cast<float>(weights_[k]);
    std::vector<std::uint8_t> decoded(2 * infoBits);
    // Every frame of the block is encoded and received even if fewer are decoded, so a frame's
    // noise does not depend on maxFrames.
    const int last = static_cast<int>(std::min<std::int64_t>(maxFrames, frames));
    // Frames go in pairs with a single frame last when the count is odd: last = 5 decodes 0 and 1,
    // then 2 and 3, then 4 alone.
    for (int f = 0; f < last; f += 2) {
        const int pair = std::min(2, last - f);
        std::int64_t rawErrors[2] = {0, 0};
        for (int p = 0; p < pair; ++p) {
            // The frame's carrier-symbols in the channel bits' order, then
            // their LLRs in one pass.
            std::size_t j = 0;
            for (int sym = 0; sym < symbolsPerFrame; ++sym) {
                // The 1 skips the line-before row.
                const std::size_t row =
                    1 + static_cast<std::size_t>((f + p) * symbolsPerFrame + sym);
                for (int k = 0; k < kCarrierCount; ++k) {
                    if (!carriersOn_[k]) continue;
                    const ComplexPoint point = received[row][k];
                    framePoints[j] = point;
                    frameWeights[j] = weights[k];
                    // Raw errors compare the hard decision on each unweighted point with the
                    // pattern sent, before any decoding.
                    rawErrors[p] +=
                        bitDifferences(symbols[row][k], constellation_->decidedValue(point));
                    ++j;
                }
            }
            // Frame p's LLRs fill the p-th half of the buffer, as the pair decode expects.
            demapper.demap(
                framePoints, frameWeights,
                std::span(llrs).subspan(channelBits * static_cast<std::size_t>(p), channelBits));
        }
        const std::span<const float> all(llrs);
        const std::span<std::uint8_t> out(decoded);
        if (pair == 2)
            codec.decodePair(all.first(channelBits), out.first(infoBits), all.subspan(channelBits),
                             out.subspan(infoBits, infoBits), decoder);
        else
            codec.decode(all.first(channelBits), out.first(infoBits), decoder);
        for (int p = 0; p < pair; ++p) {
            const std::uint8_t* sentInfo = info.data() + infoBits * static_cast<std::size_t>(f + p);
            std::int64_t wrong = 0;
            for (std::size_t i = 0; i < infoBits; ++i)
                wrong += decoded[infoBits * static_cast<std::size_t>(p) + i] != sentInfo[i] ? 1 : 0;
            ++counts.frames;
            counts.symbols += symbolsPerFrame;
            counts.bits += static_cast<std::int64_t>(infoBits);
            counts.bitErrors += wrong;
            // Each frame counts as one event, and the square of its errors is summed for the
            // confidence interval's variance.
            counts.errorEvents += wrong > 0 ? 1 : 0;
            counts.eventErrorSquares += wrong * wrong;
            counts.rawBits += static_cast<std::int64_t>(channelBits);
            counts.rawBitErrors += rawErrors[p];
            // The limit is checked after each frame, so a pair can stop after its first frame with
            // only that frame counted.
            if (counts.bitErrors >= errorLimit) return counts;
        }
    }
    return counts;
}

} // namespace cofdm
