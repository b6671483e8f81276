#pragma once

// The gain each carrier sees on the link, and the scale that normalises the
// channel's power.
//
// Measured through the transmitter, the channel and the receiver's first
// stages themselves (no formula to keep in step): a unit point on carrier k
// alone, silence on the line before it, and carrier k's FFT value is the
// coefficient of its own current point. The direct path gives each carrier
// its point back (guard removal, hold averaging and FFT undo the panel's
// transform), so the gain is one plus the echo path's value, measured alone.

#include <array>

#include "cofdm/link/link_settings.h"
#include "cofdm/receiver/carrier_gain.h"
#include "cofdm/types.h"

namespace cofdm {

// Each carrier's own gain with the channel unscaled.
std::array<ComplexPoint, kCarrierCount> ownCarrierGains(const LinkSettings& settings,
                                                        SymbolTiming timing);

// The amplitude c that makes the mean of |c gain_k|^2 over the carriers on
// equal to one; 1 when no carrier is on or all of them are silent.
double normalisationScale(const std::array<ComplexPoint, kCarrierCount>& gains,
                          const CarrierMask& carriersOn);

struct LinkGains {
    double channelScale = 1.0; // c: 1 without normalisation
    CarrierGains carriers{};   // c gain_k, notch flagged
};

// The gains of the link as set: normalised over `carriersOn` when the
// settings ask for it.
LinkGains linkGains(const LinkSettings& settings, SymbolTiming timing,
                    const CarrierMask& carriersOn);

} // namespace cofdm
