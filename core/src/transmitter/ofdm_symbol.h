#pragma once

// One transmitted OFDM symbol as it goes on the line, one value per µs.

#include <array>
#include <vector>

#include "cofdm/link/link_settings.h"
#include "cofdm/types.h"

namespace cofdm {

// A guard of timing.guardUs, then each time sample held for timing.holdUs.
// The guard holds zeros, or with a cyclic prefix the last guardUs µs of the
// useful part (taken round again if the guard were longer than that part).
std::vector<ComplexPoint>
transmittedSymbol(const std::array<ComplexPoint, kCarrierCount>& timeSamples, SymbolTiming timing,
                  GuardFill guardFill);

} // namespace cofdm
