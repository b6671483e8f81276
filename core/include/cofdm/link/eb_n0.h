#pragma once

// Es/N0 and Eb/N0 of the link. Es/N0 is per carrier-symbol at the FFT
// output (the knob's ratio). Eb/N0 is per information bit and counts every
// joule sent: Eb/N0 = Es/N0 - 10 log10(information bits per point), and with a cyclic
// prefix the guard's energy is spent too, adding 10 log10(total / useful)
// with the symbol's own durations (useful: eight whole-µs holds).

#include "cofdm/link/link_settings.h"

namespace cofdm {

// dB to add to Es/N0 to get Eb/N0.
double ebN0OverEsN0Db(GuardFill guardFill, SymbolTiming timing, double bitsPerPoint = 4.0);

// Information bits one carrier-symbol carries on this link: 4 uncoded; with
// a code, a frame's information bits over its carrier-symbols, so that the
// tail and the pad bit are paid for by the information (for 8 carriers at
// rate 1/2: 1018 / 512 = 1.988, not 2).
double informationBitsPerPoint(const LinkSettings& settings);

// Eb/N0 - Es/N0 for the link as set.
inline double ebN0OverEsN0Db(const LinkSettings& settings, SymbolTiming timing) {
    return ebN0OverEsN0Db(settings.guardFill, timing, informationBitsPerPoint(settings));
}

inline double ebN0FromEsN0(double esN0Db, GuardFill guardFill, SymbolTiming timing) {
    return esN0Db + ebN0OverEsN0Db(guardFill, timing);
}
inline double esN0FromEbN0(double ebN0Db, GuardFill guardFill, SymbolTiming timing) {
    return ebN0Db - ebN0OverEsN0Db(guardFill, timing);
}

} // namespace cofdm
