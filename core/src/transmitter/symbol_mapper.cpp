#include "cofdm/transmitter/symbol_mapper.h"

#include <array>

namespace cofdm {

namespace {

constexpr double kLow = 0.3;
constexpr double kHigh = 1.0;

struct PatternEntry {
    std::string_view pattern;
    ComplexPoint point;
};

// First bit: sign of the imaginary part; second bit: sign of the real part;
// the last two bits pick the magnitudes.
constexpr std::array<PatternEntry, 16> kPatterns{{
    {"0000", {-kLow, -kLow}},
    {"0001", {-kHigh, -kLow}},
    {"0010", {-kLow, -kHigh}},
    {"0011", {-kHigh, -kHigh}},
    {"0100", {kLow, -kLow}},
    {"0101", {kLow, -kHigh}},
    {"0110", {kHigh, -kLow}},
    {"0111", {kHigh, -kHigh}},
    {"1000", {-kLow, kLow}},
    {"1001", {-kLow, kHigh}},
    {"1010", {-kHigh, kLow}},
    {"1011", {-kHigh, kHigh}},
    {"1100", {kLow, kLow}},
    {"1101", {kHigh, kLow}},
    {"1110", {kLow, kHigh}},
    {"1111", {kHigh, kHigh}},
}};

} // namespace

BitString NibbleToBitString(std::int32_t value) {
    if (value < 0 || value > 15) return "0000";
    BitString bits(4, '0');
    for (int bit = 0; bit < 4; ++bit) {
        if ((value >> (3 - bit)) & 1) bits[bit] = '1';
    }
    return bits;
}

std::optional<ComplexPoint> PatternPoint(std::string_view text) {
    for (const PatternEntry& entry : kPatterns) {
        if (entry.pattern == text) return entry.point;
    }
    return std::nullopt;
}

SelectorVerdict JudgeSelectorText(std::string_view text) {
    SelectorVerdict verdict;
    verdict.namesPattern = PatternPoint(text).has_value();
    verdict.onlyBits = text.find_first_not_of("01") == std::string_view::npos;
    return verdict;
}

void MapSymbol(std::string_view text, int k, SimulatorState& state) {
    if (k < 0 || k >= kCarrierCount) return;
    if (const auto point = PatternPoint(text)) state.constellation[k] = *point;
}

} // namespace cofdm
