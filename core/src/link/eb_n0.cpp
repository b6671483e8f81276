#include "cofdm/link/eb_n0.h"

#include <cmath>

namespace cofdm {

double ebN0OverEsN0Db(GuardFill guardFill, SymbolTiming timing, int bitsPerPoint) {
    double db = -10.0 * std::log10(static_cast<double>(bitsPerPoint));
    if (guardFill == GuardFill::CyclicPrefix)
        db += 10.0 * std::log10(static_cast<double>(timing.symbolUs()) / timing.usefulUs());
    return db;
}

} // namespace cofdm
