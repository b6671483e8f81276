#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "cofdm/frame.h"
#include "cofdm/simulator_state.h"
#include "cofdm/types.h"

namespace cofdm {

// 0..15 gives its four bits, most significant first ("0101" for 5);
// anything else gives "0000".
BitString NibbleToBitString(std::int32_t value);

// The 16-QAM point named by an exact four-character pattern, or nothing when
// the text (of any length or content) is not one of the sixteen patterns.
std::optional<ComplexPoint> PatternPoint(std::string_view text);

// Whether `text` names one of the sixteen patterns, and whether it is made of
// "0" and "1" only (as the empty text is).
SelectorVerdict JudgeSelectorText(std::string_view text);

// Stores the point of `text` into constellation[k]; a text that names no
// pattern leaves the carrier's point as it was. k outside 0..7 is ignored.
void MapSymbol(std::string_view text, int k, SimulatorState& state);

} // namespace cofdm
