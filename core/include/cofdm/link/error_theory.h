#pragma once

// Exact error rates of a constellation and its bit mapping in complex white
// Gaussian noise alone (no echo), at Es/N0 = snrDb: the constellation's mean
// point energy over the complex noise variance on one carrier, the sixteen
// points equally likely.

#include "cofdm/link/constellation.h"

namespace cofdm {

// Probability that a symbol is decided wrongly.
double theoreticalSymbolErrorRate(double snrDb,
                                  const Constellation& constellation = Constellation::panel());

// Probability that a bit is decided wrongly. The panel's mapping is not Gray
// (a sign error also swaps which axis carries the last two bits), so this
// counts the differing bits of every pair of sent and decided points, weighted
// by the probability of that decision.
double theoreticalBitErrorRate(double snrDb,
                               const Constellation& constellation = Constellation::panel());

} // namespace cofdm
