#pragma once

#include <array>

#include "cofdm/controls.h"
#include "cofdm/simulator_state.h"

namespace cofdm {

// Advances randomIndex (1, 2, 3, 4, 5, 0, ...), takes wordA/wordB from the
// tables and fills bitStrings and constellation for the eight carriers.
void RunRandomSource(SimulatorState& state);

// The first call ever resets the eight selectors to their first item; every
// call then takes each selector's text as it stands and maps it.
void RunConstantSource(SimulatorState& state,
                       const std::array<IComboBox*, kCarrierCount>& selectors);

} // namespace cofdm
