#pragma once

// The sweep's view of the channel and receiver (LinkModel): the noiseless
// chain as a linear map measured on the model's own stages, and the exact
// error rate in noise alone.

#include <array>

#include "cofdm/link/constellation.h"
#include "cofdm/link/link_operator.h"
#include "cofdm/link/link_settings.h"
#include "cofdm/sweep/ber_sweep_settings.h"

namespace cofdm {

// The model's settings for a sweep, noise off (the sweep adds its own), clamped.
LinkSettings sweepLinkSettings(const BerSweepSettings& settings);

// Measured on LinkModel itself: each carrier's unit point sent alone, then
// silence, gives one column of `current` and of `previous`; the noise scale
// is the model's equaliser's.
LinkOperator sweepLinkOperator(const BerSweepSettings& settings);

// Each carrier's channel-state weight at this Es/N0, as LinkModel gives it
// (the link's gains and map, the settings' kind of weight).
std::array<double, kCarrierCount> sweepStateWeights(const BerSweepSettings& settings,
                                                    const LinkOperator& link, double esN0Db);

// The exact uncoded BER of the constellation in noise alone at this Es/N0.
double sweepTheoryBer(double esN0Db, const Constellation& constellation = Constellation::panel());

// The line a point is drawn against: the exact BER of the settings'
// constellation, uncoded, in noise alone at the point's Eb/N0 (with a code,
// the uncoded link at the same Eb/N0, so a curve shows its coding gain).
double sweepTheoryBerAt(const BerSweepSettings& settings, double axisDb);

} // namespace cofdm
