#pragma once

// The sweep's view of the channel and receiver model (LinkModel): the
// noiseless chain as a linear map, and the exact error rate in noise alone.

#include "cofdm/sweep/ber_sweep_settings.h"
#include "cofdm/link/link_operator.h"
#include "cofdm/link/link_settings.h"

namespace cofdm {

// The model's settings for a sweep, noise off (the sweep adds its own), clamped.
LinkSettings sweepLinkSettings(const BerSweepSettings& settings);

SymbolTiming sweepTiming(const BerSweepSettings& settings);

// Measured on LinkModel itself: each carrier's unit point sent alone, then
// silence, gives one column of `current` and of `previous`.
LinkOperator sweepLinkOperator(const BerSweepSettings& settings);

double sweepTheoryBer(double snrDb);

} // namespace cofdm
