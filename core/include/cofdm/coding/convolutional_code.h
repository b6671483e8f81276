#pragma once

// The constraint-length-7 convolutional code with generators 171 and 133
// (octal), the mother code of the broadcast COFDM systems, with their
// punctured rates.
//
// Tap convention: a generator's most significant octal bit (2^6) taps the
// current input bit, the next one the bit before it, and its least
// significant bit the input six steps back. So 171 = 1111001 taps the current
// bit and the bits 1, 2, 3 and 6 steps back; 133 = 1011011 the current bit and
// the bits 2, 3, 5 and 6 steps back.
//
// Output order: for each input bit the 171 output (X) comes first, then the
// 133 output (Y). Punctured streams keep that order, column by column.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace cofdm::coding {

inline constexpr int kConstraintLength = 7;
inline constexpr int kMemory = kConstraintLength - 1; // also the number of tail bits
inline constexpr int kStateCount = 1 << kMemory;
inline constexpr unsigned kGeneratorX = 0171;
inline constexpr unsigned kGeneratorY = 0133;

// The encoder's memory: the last six input bits, the most recent in bit 5.
// Feeding bit b from state s gives the next state (b << 5) | (s >> 1).
inline constexpr unsigned nextState(unsigned state, unsigned bit) {
    return (bit << (kMemory - 1)) | (state >> 1);
}

// The two output bits of one step, X in bit 1 and Y in bit 0.
inline constexpr unsigned branchOutput(unsigned state, unsigned bit) {
    const unsigned reg = (bit << kMemory) | state;
    const unsigned x = static_cast<unsigned>(__builtin_parity(reg & kGeneratorX));
    const unsigned y = static_cast<unsigned>(__builtin_parity(reg & kGeneratorY));
    return (x << 1) | y;
}

enum class CodeRate { R1_2, R2_3, R3_4, R5_6, R7_8 };

inline constexpr CodeRate kAllCodeRates[] = {CodeRate::R1_2, CodeRate::R2_3, CodeRate::R3_4,
                                             CodeRate::R5_6, CodeRate::R7_8};

// Which mother-code outputs are sent over one period of `period` input bits:
// keepX[i] and keepY[i] for column i ('1' kept, '0' deleted).
struct PuncturePattern {
    int period = 1;
    std::string_view keepX;
    std::string_view keepY;
    int numerator = 1;   // information bits per period
    int denominator = 2; // channel bits per period
};

const PuncturePattern& puncturePattern(CodeRate rate);
std::string_view codeRateName(CodeRate rate); // "1/2", "2/3", ...

// Encodes the bits (0 or 1 each) from the zero state, without tail: two
// output bits per input bit, X then Y.
std::vector<std::uint8_t> encodeMother(std::span<const std::uint8_t> bits);

// A terminated block: the information bits, then kMemory zeros that bring
// the encoder back to state 0, encoded and punctured.
std::vector<std::uint8_t> encodeTerminated(CodeRate rate, std::span<const std::uint8_t> info);
// The same into `out`, puncturedLength(rate, info.size() + kMemory) long.
void encodeTerminated(CodeRate rate, std::span<const std::uint8_t> info,
                      std::span<std::uint8_t> out);

// Channel bits sent for `inputBits` mother-code input bits (tail included).
std::int64_t puncturedLength(CodeRate rate, std::int64_t inputBits);

// Drops the deleted outputs of a mother-code stream (two bits per input bit).
std::vector<std::uint8_t> puncture(CodeRate rate, std::span<const std::uint8_t> mother);

// Puts received values back on the mother code's grid: two per input bit, the
// deleted positions filled with 0 (an erasure, as an LLR of 0).
void depuncture(CodeRate rate, std::span<const float> received, std::span<float> mother);

} // namespace cofdm::coding
