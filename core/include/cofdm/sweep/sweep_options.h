#pragma once

// A sweep's point written as the cofdm-ber options that run it again alone:
// the CSV's `settings` column. The link's options are always written (the
// same for every row, whatever the defaults become); the others only when
// they differ from cofdm-ber's defaults (the coding options among them, so
// an uncoded line reads as it always did). The workers are left out: they do
// not change the counts.

#include <string>

#include "cofdm/link/link_settings.h"
#include "cofdm/sweep/ber_sweep_settings.h"

namespace cofdm {

// "11110111": "Porteuse 1" first.
std::string carrierMaskText(const CarrierMask& mask);

std::string sweepPointOptions(const BerSweepSettings& settings, double axisDb);
// The whole sweep, its range as given: what a part file records.
std::string sweepRunOptions(const BerSweepSettings& settings);
// Every option but the range, each with a leading space.
std::string optionsAfterRange(const BerSweepSettings& settings);

} // namespace cofdm
