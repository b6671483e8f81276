/*
 * Implements the rate-1/2 mother convolutional encoder and its puncturing to higher rates.
 * encodeMother emits an X,Y pair per input bit, puncture drops the bits its rate's pattern marks
 * '0', and depuncture restores the received soft values with zeros in the deleted places.
 * encodeTerminated does encoding and puncturing in one pass, appending kMemory zero inputs so the
 * encoder ends in state 0, and writes into a buffer whose size must equal puncturedLength.
 * Patterns and names are indexed by the CodeRate's underlying value.
 */
#include "cofdm/coding/convolutional_code.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace cofdm::coding {

namespace {

// The puncturing of DVB-T (and of DVB-S and 802.11a where they share a rate);
// sent column by column, X before Y, e.g. 3/4 sends X1 Y1 Y2 X3.
constexpr PuncturePattern kPatterns[] = {
    {1, "1", "1", 1, 2},         {2, "10", "11", 2, 3},           {3, "101", "110", 3, 4},
    {5, "10101", "11010", 5, 6}, {7, "1000101", "1111010", 7, 8},
};

constexpr std::string_view kNames[] = {"1/2", "2/3", "3/4", "5/6", "7/8"};

} // namespace

const PuncturePattern& puncturePattern(CodeRate rate) {
    return kPatterns[static_cast<int>(rate)];
}

std::string_view codeRateName(CodeRate rate) {
    return kNames[static_cast<int>(rate)];
}

std::vector<std::uint8_t> encodeMother(std::span<const std::uint8_t> bits) {
    std::vector<std::uint8_t> out;
    out.reserve(2 * bits.size());
    unsigned state = 0;
    for (const std::uint8_t bit : bits) {
        // Only the low bit of each input byte counts.
        const unsigned b = bit & 1u;
        const unsigned xy = branchOutput(state, b);
        // X comes first, from bit 1 of branchOutput's result, then Y from bit 0.
        out.push_back(static_cast<std::uint8_t>(xy >> 1));
        out.push_back(static_cast<std::uint8_t>(xy & 1u));
        state = nextState(state, b);
    }
    return out;
}

std::vector<std::uint8_t> encodeTerminated(CodeRate rate, std::span<const std::uint8_t> info) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(
        puncturedLength(rate, static_cast<std::int64_t>(info.size()) + kMemory)));
    encodeTerminated(rate, info, out);
    return out;
}

namespace {

// branchOutput for every (bit, state), indexed by bit << 6 | state: the coded
// sweep encodes every frame it sends, and a lookup beats two parities a step.
constexpr std::array<std::uint8_t, 2 * kStateCount> kBranchOutputs = [] {
    // The index bit << kMemory | state requires kStateCount to equal 1 << kMemory.
    std::array<std::uint8_t, 2 * kStateCount> table{};
    for (unsigned bit = 0; bit < 2; ++bit) {
        for (unsigned state = 0; state < kStateCount; ++state)
            table[bit << kMemory | state] = static_cast<std::uint8_t>(branchOutput(state, bit));
    }
    return table;
}();

} // namespace

void encodeTerminated(CodeRate rate, std::span<const std::uint8_t> info,
                      std::span<std::uint8_t> out) {
    const PuncturePattern& p = puncturePattern(rate);
    // kMemory zero tail steps drive the encoder back to state 0, the state the decoder's traceback
    // starts from.
    const std::size_t steps = info.size() + kMemory;
    assert(static_cast<std::int64_t>(out.size()) ==
           puncturedLength(rate, static_cast<std::int64_t>(steps)));
    unsigned state = 0;
    std::size_t o = 0;
    int col = 0;
    for (std::size_t t = 0; t < steps; ++t) {
        const unsigned b = t < info.size() ? info[t] & 1u : 0u;
        const unsigned xy = kBranchOutputs[b << kMemory | state];
        state = nextState(state, b);
        // Each step's pattern column decides which bits are sent. E.g. at 2/3, column 0 sends X
        // and Y and column 1 sends only Y: 3 bits per 2 steps.
        if (p.keepX[static_cast<std::size_t>(col)] == '1')
            out[o++] = static_cast<std::uint8_t>(xy >> 1);
        if (p.keepY[static_cast<std::size_t>(col)] == '1')
            out[o++] = static_cast<std::uint8_t>(xy & 1u);
        if (++col == p.period) col = 0;
    }
}

std::int64_t puncturedLength(CodeRate rate, std::int64_t inputBits) {
    const PuncturePattern& p = puncturePattern(rate);
    // Each whole period gives denominator bits, and the leftover columns are counted one by one.
    // E.g. 3/4 with 10 input bits: 3 periods give 12, and column 0 adds X and Y for 14.
    std::int64_t length = inputBits / p.period * p.denominator;
    for (int col = 0; col < inputBits % p.period; ++col)
        length += (p.keepX[col] == '1') + (p.keepY[col] == '1');
    return length;
}

std::vector<std::uint8_t> puncture(CodeRate rate, std::span<const std::uint8_t> mother) {
    const PuncturePattern& p = puncturePattern(rate);
    // An odd last value in mother is ignored. The column count restarts at t = 0, as in
    // encodeTerminated.
    const std::size_t steps = mother.size() / 2;
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(puncturedLength(rate, static_cast<std::int64_t>(steps))));
    for (std::size_t t = 0; t < steps; ++t) {
        const std::size_t col = t % static_cast<std::size_t>(p.period);
        if (p.keepX[col] == '1') out.push_back(mother[2 * t]);
        if (p.keepY[col] == '1') out.push_back(mother[2 * t + 1]);
    }
    return out;
}

void depuncture(CodeRate rate, std::span<const float> received, std::span<float> mother) {
    const PuncturePattern& p = puncturePattern(rate);
    const std::size_t steps = mother.size() / 2;
    assert(static_cast<std::int64_t>(received.size()) ==
           puncturedLength(rate, static_cast<std::int64_t>(steps)));
    if (p.period == 1) {
        // Rate 1/2 deletes nothing: the received values are the mother code's.
        std::copy(received.begin(), received.begin() + static_cast<std::ptrdiff_t>(2 * steps),
                  mother.begin());
        return;
    }
    std::size_t in = 0;
    for (std::size_t t = 0; t < steps; ++t) {
        const std::size_t col = t % static_cast<std::size_t>(p.period);
        // A deleted bit becomes LLR 0, an erasure that favours neither value.
        mother[2 * t] = p.keepX[col] == '1' ? received[in++] : 0.0f;
        mother[2 * t + 1] = p.keepY[col] == '1' ? received[in++] : 0.0f;
    }
}

} // namespace cofdm::coding
