/*
 * Converts between per-point and per-bit signal-to-noise for the link's axis. ebN0OverEsN0Db gives
 * the dB offset, and informationBitsPerPoint gives how many information bits each carrier point
 * carries once coding is applied.
 */
#include "cofdm/link/eb_n0.h"

#include <algorithm>
#include <cmath>

#include "cofdm/coding/frame_layout.h"
#include "cofdm/link/constellation.h"

namespace cofdm {

double ebN0OverEsN0Db(GuardFill guardFill, SymbolTiming timing, double bitsPerPoint) {
    // Spreads a point's energy over its bits. With 4 bits this is -6.02 dB. A cyclic prefix also
    // charges the guard's energy, adding 10 log10(symbol / useful).
    double db = -10.0 * std::log10(bitsPerPoint);
    if (guardFill == GuardFill::CyclicPrefix)
        db += 10.0 * std::log10(static_cast<double>(timing.symbolUs()) / timing.usefulUs());
    return db;
}

double informationBitsPerPoint(const LinkSettings& settings) {
    constexpr int kBits = Constellation::kBitsPerPoint;
    if (!settings.code) return kBits;
    const int carriers =
        static_cast<int>(std::count(settings.carriersOn.begin(), settings.carriersOn.end(), true));
    // No carrier on: nothing is sent; the code's own rate keeps the axis defined.
    if (carriers == 0) {
        const auto& p = coding::puncturePattern(*settings.code);
        return kBits * static_cast<double>(p.numerator) / p.denominator;
    }
    const coding::FrameLayout f = coding::layoutFrame(carriers, kBits, *settings.code);
    // Information bits per frame divided by the points the frame occupies.
    return static_cast<double>(f.infoBits) / (f.ofdmSymbols * carriers);
}

} // namespace cofdm
