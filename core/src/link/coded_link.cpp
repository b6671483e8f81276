/*
 * Runs a coded link one frame at a time. The constructor sizes its buffers from the codec's
 * information and channel bit counts. nextSymbol draws and encodes a fresh frame whenever its
 * symbol counter is at zero, then maps kBits channel bits per active carrier onto constellation
 * points. receiveSymbol demaps each active carrier into LLRs at the same offsets, and after a
 * whole frame of symbols it decodes them and counts errors against the stored information bits.
 * sent_ and received_ advance separately, so symbols must be received in the order they were sent
 * for bit positions to line up.
 */
#include "cofdm/link/coded_link.h"

#include <algorithm>

#include "cofdm/coding/soft_demapper.h"
#include "cofdm/fft.h"

namespace cofdm {

namespace {

int countOn(const CarrierMask& on) {
    return static_cast<int>(std::count(on.begin(), on.end(), true));
}

constexpr int kBits = Constellation::kBitsPerPoint;

} // namespace

// With no information bits counted yet this returns 0 instead of dividing by zero.
double DecodedCounters::bitErrorRate() const {
    return infoBits > 0 ? static_cast<double>(infoBitErrors) / static_cast<double>(infoBits) : 0.0;
}

CodedLink::CodedLink(const LinkSettings& settings)
    : constellation_(&constellationOf(settings.constellation)), carriersOn_(settings.carriersOn),
      activeCarriers_(countOn(settings.carriersOn)),
      codec_(activeCarriers_, settings.code, settings.interleave),
      source_(settings.seed, kOwnSourceStream) {
    // A negative count from the codec is clamped to zero, so the size_t conversion cannot wrap to
    // a huge buffer.
    const auto infoBits = static_cast<std::size_t>(std::max(codec_.infoBits(), 0));
    // fillWords draws whole rounds of NormalGenerator::kLanes words.
    const std::size_t lanes = NormalGenerator::kLanes;
    // Rounds up to whole rounds of kLanes 64-bit words. With 4 lanes, for example, 1000 bits give
    // (1000 + 255) / 256 = 4 rounds, which is 16 words or 1024 bits, of which the first 1000 are
    // used.
    words_.resize((infoBits + 64 * lanes - 1) / (64 * lanes) * lanes);
    info_.resize(infoBits);
    decoded_.resize(infoBits);
    channel_.resize(static_cast<std::size_t>(codec_.channelBits()));
    llrs_.resize(channel_.size());
}

void CodedLink::drawFrame() {
    source_.fillWords(words_.data(), static_cast<int>(words_.size()));
    // Bit i comes from bit i % 64 of word i / 64, least significant first.
    for (std::size_t i = 0; i < info_.size(); ++i)
        info_[i] = static_cast<std::uint8_t>((words_[i / 64] >> (i % 64)) & 1U);
    codec_.encode(info_, channel_);
}

TransmittedTick CodedLink::nextSymbol() {
    TransmittedTick tick;
    tick.carrierOn = carriersOn_;
    // With no carrier on, this returns a tick holding only the mask, and sent_ never advances.
    if (activeCarriers_ == 0) return tick;
    if (sent_ == 0) drawFrame();
    int c = 0;
    for (int k = 0; k < kCarrierCount; ++k) {
        if (!carriersOn_[k]) continue;
        // Offset of this carrier's bits in the frame. For example, 48 active carriers, 4 bits,
        // symbol 2 and carrier index 5 give (96 + 5) * 4 = 404.
        const std::size_t first = static_cast<std::size_t>((sent_ * activeCarriers_ + c) * kBits);
        int pattern = 0;
        // The first channel bit becomes the most significant bit of the pattern.
        for (int b = 0; b < kBits; ++b)
            pattern = 2 * pattern + channel_[first + static_cast<std::size_t>(b)];
        tick.points[k] = constellation_->point(pattern);
        ++c;
    }
    InverseFft(kCarrierCount, tick.timeSamples.data(), tick.points.data());
    // Wrapping to zero makes the call after a frame's last symbol draw a new frame.
    sent_ = (sent_ + 1) % codec_.layout().ofdmSymbols;
    return tick;
}

void CodedLink::receiveSymbol(const TickReception& reception,
                              const std::array<double, kCarrierCount>& weights) {
    if (activeCarriers_ == 0) return;
    int c = 0;
    for (int k = 0; k < kCarrierCount; ++k) {
        if (!carriersOn_[k]) continue;
        const auto llr =
            coding::demapMaxLog(*constellation_, reception.carriers[k].received, weights[k]);
        const std::size_t first =
            static_cast<std::size_t>((received_ * activeCarriers_ + c) * kBits);
        std::copy(llr.begin(), llr.end(), llrs_.begin() + static_cast<std::ptrdiff_t>(first));
        ++c;
    }
    // Decoding waits until all of a frame's symbols are in. info_ still holds this frame's bits,
    // because a new frame is drawn only by the next nextSymbol call.
    if (++received_ < codec_.layout().ofdmSymbols) return;
    received_ = 0;
    codec_.decode(llrs_, decoded_, decoder_);
    std::int64_t wrong = 0;
    for (std::size_t i = 0; i < info_.size(); ++i)
        wrong += decoded_[i] != info_[i] ? 1 : 0;
    ++counters_.frames;
    counters_.frameErrors += wrong > 0 ? 1 : 0;
    counters_.infoBits += static_cast<std::int64_t>(info_.size());
    counters_.infoBitErrors += wrong;
}

} // namespace cofdm
