#pragma once

// Receiver stage 6b (coded link): each carrier's channel-state weight for the
// soft demapper, w_k = 1 / (the variance of what blurs its equalised point).
//
// After the equaliser, carrier k's noise has variance N / |gain_k|^2 (N: the
// complex noise variance per carrier at the FFT output), so with the noise
// alone w_k = |gain_k|^2 / N. The link's linear map also knows what the other
// carriers and the previous symbol leak onto carrier k (an echo beyond the
// guard): for random, independent points of mean energy Es that leakage has
// mean zero and power exactly Es times the sum of |map entry|^2 over the
// other current entries and all the previous ones; taken as more Gaussian
// noise, w_k = 1 / (N / |gain_k|^2 + that power). A carrier in a notch
// carries nothing: weight 0, its bits erased.

#include <array>

#include "cofdm/link/link_operator.h"
#include "cofdm/link/link_settings.h"
#include "cofdm/receiver/carrier_gain.h"

namespace cofdm {

// The interference power on carrier k's equalised point, per unit of the
// points' mean energy.
double interferencePerUnitEnergy(const LinkOperator& link, int carrier);

// noiseVariance: N; 0 when the noise is off (then the weights are relative
// to a floor a millionth of Es, which only the interference exceeds).
std::array<double, kCarrierCount> channelStateWeights(const LinkOperator& link,
                                                      const CarrierGains& gains,
                                                      double noiseVariance, double meanEnergy,
                                                      StateWeight kind);

} // namespace cofdm
