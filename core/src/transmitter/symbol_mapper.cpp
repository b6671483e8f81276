/*
 * Converts between nibbles, four-character bit strings and constellation points, and judges
 * selector texts.
 */
#include "cofdm/transmitter/symbol_mapper.h"

#include "cofdm/link/constellation.h"

namespace cofdm {

// Most significant bit first, so 6 gives "0110". Values outside 0 to 15 give "0000".
BitString NibbleToBitString(std::int32_t value) {
    if (value < 0 || value > 15) return "0000";
    BitString bits(4, '0');
    for (int bit = 0; bit < 4; ++bit) {
        if ((value >> (3 - bit)) & 1) bits[bit] = '1';
    }
    return bits;
}

std::optional<ComplexPoint> PatternPoint(std::string_view text) {
    const std::optional<int> value = Constellation::valueOfBits(text);
    if (!value) return std::nullopt;
    return Constellation::panel().point(*value);
}

SelectorVerdict JudgeSelectorText(std::string_view text) {
    SelectorVerdict verdict;
    verdict.namesPattern = PatternPoint(text).has_value();
    verdict.onlyBits = text.find_first_not_of("01") == std::string_view::npos;
    return verdict;
}

void MapSymbol(std::string_view text, int k, SimulatorState& state) {
    if (k < 0 || k >= kCarrierCount) return;
    // Any carrier index outside the range, or any text that names no pattern, leaves the carrier's
    // point unchanged.
    if (const auto point = PatternPoint(text)) state.constellation[k] = *point;
}

} // namespace cofdm
