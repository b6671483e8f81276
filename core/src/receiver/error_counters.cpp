/*
 * Accumulates bit, symbol and per-carrier error tallies plus error-vector energy, and reports
 * error rates and EVM, each of which is 0 while nothing has been counted.
 */
#include "cofdm/receiver/error_counters.h"

#include <cmath>

namespace cofdm {

void ErrorCounters::count(int carrier, int bitsPerSymbol, int bitErrorsOfSymbol,
                          ComplexPoint received, ComplexPoint sent, double meanPointEnergy) {
    bits += bitsPerSymbol;
    bitErrors += bitErrorsOfSymbol;
    symbols += 1;
    // A symbol counts as one error however many of its bits are wrong.
    symbolErrors += bitErrorsOfSymbol > 0 ? 1 : 0;
    carrierBitErrors[static_cast<std::size_t>(carrier)] += bitErrorsOfSymbol;
    errorEnergy += norm(received - sent);
    referenceEnergy += meanPointEnergy;
}

double ErrorCounters::bitErrorRate() const {
    return bits > 0 ? static_cast<double>(bitErrors) / static_cast<double>(bits) : 0.0;
}

double ErrorCounters::symbolErrorRate() const {
    return symbols > 0 ? static_cast<double>(symbolErrors) / static_cast<double>(symbols) : 0.0;
}

double ErrorCounters::evmPercent() const {
    // The negated test also returns 0 for a NaN reference; otherwise EVM is the root of summed
    // squared error over summed mean point energy.
    if (!(referenceEnergy > 0.0)) return 0.0;
    return 100.0 * std::sqrt(errorEnergy / referenceEnergy);
}

} // namespace cofdm
