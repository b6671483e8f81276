#pragma once

// Exact error rates of the sixteen points and the panel's bit mapping in
// complex white Gaussian noise alone (no echo), with the signal-to-noise ratio
// of LinkSettings::snrDb: mean point energy 1.09 over the complex noise
// variance on one carrier, the sixteen points equally likely.

namespace cofdm {

// Probability that a symbol is decided wrongly.
double theoreticalSymbolErrorRate(double snrDb);

// Probability that a bit is decided wrongly. The mapping is not Gray (a sign
// error also swaps which axis carries the last two bits), so this counts the
// differing bits of every pair of sent and decided points, weighted by the
// probability of that decision.
double theoreticalBitErrorRate(double snrDb);

} // namespace cofdm
