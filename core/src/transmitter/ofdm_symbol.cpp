/*
 * Builds one transmitted OFDM symbol, one value per µs, with a zero or cyclic-prefix guard.
 */
#include "transmitter/ofdm_symbol.h"

namespace cofdm {

std::vector<ComplexPoint>
transmittedSymbol(const std::array<ComplexPoint, kCarrierCount>& timeSamples, SymbolTiming timing,
                  GuardFill guardFill) {
    const int useful = timing.usefulUs();
    std::vector<ComplexPoint> symbol(static_cast<std::size_t>(timing.symbolUs()));
    for (int u = 0; u < useful; ++u) {
        symbol[static_cast<std::size_t>(timing.guardUs + u)] = timeSamples[u / timing.holdUs];
    }
    if (guardFill == GuardFill::CyclicPrefix) {
        for (int t = 0; t < timing.guardUs; ++t) {
            // C++ % keeps the sign, so a guard longer than the useful part gives a negative index;
            // with useful 8 and guard 10, t = 0 gives -2, which is moved to 6.
            int u = (useful - timing.guardUs + t) % useful;
            if (u < 0) u += useful;
            symbol[static_cast<std::size_t>(t)] = timeSamples[u / timing.holdUs];
        }
    }
    return symbol;
}

} // namespace cofdm
