#pragma once

#include <array>

#include <string>

#include "cofdm/simulator_state.h"

namespace cofdm {

// Advances randomIndex (1, 2, 3, 4, 5, 0, ...), takes wordA/wordB from the
// tables and fills bitStrings and constellation for the eight carriers.
void RunRandomSource(SimulatorState& state);

// Takes each selector's text as it stands and maps it. The first call ever
// puts the eight selectors on their first item ("0000") instead, and returns
// true so that the panel shows them there; later calls return false.
bool RunConstantSource(SimulatorState& state,
                       const std::array<std::string, kCarrierCount>& selectorTexts);

} // namespace cofdm
