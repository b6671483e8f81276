#pragma once

// How one coded frame fills whole OFDM symbols.
//
// A frame is kFrameOfdmSymbols OFDM symbols of the active carriers. Its
// information length is chosen to fit: the largest number of information bits
// whose terminated, punctured code word (information, then kMemory tail
// zeros) fits in the frame's channel bits. Every column of every puncturing
// pattern sends at least one bit, so one more information bit would cost one
// or two channel bits: the remainder is at most one bit, sent as a known zero
// (a pad bit). Choosing the length rather than padding a fixed one keeps the
// energy spent on bits that carry nothing to at most the tail and one bit.
//
// 64 symbols divide a sweep block of 4096, so frames never cross a block and
// blocks stay independent. The tail takes 6 of the code's input bits: at
// rate 1/2, 6 of 1024 (0.03 dB) with eight carriers and 6 of 128 (0.21 dB)
// with one; Eb/N0 charges every joule of it, and of the pad bit, to the
// information bits.

#include <cstdint>

#include "cofdm/coding/convolutional_code.h"

namespace cofdm::coding {

inline constexpr int kFrameOfdmSymbols = 64;

struct FrameLayout {
    int activeCarriers = 0;
    int bitsPerCarrierSymbol = 0;
    CodeRate rate = CodeRate::R1_2;
    int ofdmSymbols = 0;
    int infoBits = 0;  // the information bits the frame carries
    int tailBits = 0;  // zeros closing the trellis, encoded like the information
    int codedBits = 0; // channel bits of the punctured code word, tail included
    int padBits = 0;   // known zeros after the code word, to fill the last symbol

    // Every bit the frame sends: codedBits + padBits.
    int channelBits() const { return ofdmSymbols * activeCarriers * bitsPerCarrierSymbol; }
};

// activeCarriers 1..8, bitsPerCarrierSymbol 1..8; anything else gives a layout
// with no bits at all (ofdmSymbols 0).
FrameLayout layoutFrame(int activeCarriers, int bitsPerCarrierSymbol, CodeRate rate);

} // namespace cofdm::coding
