#include "cofdm/channel/doppler_leak.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace cofdm {

double dopplerLeakPower(double dopplerHz, double usefulUs) {
    const double a = 2.0 * std::numbers::pi * dopplerHz * usefulUs * 1e-6;
    const double quarterA2 = a * a / 4.0;
    // Terms (a^2/4)^k / (k!)^2 grow until k is about a / 2, then fall off
    // factorially; at the link's a (below 1.5) a few terms reach 1e-17.
    double power = 1.0; // (a^2 / 4)^k / (k!)^2
    double sum = 0.0;
    for (int k = 1; k < 200; ++k) {
        power *= quarterA2 / (static_cast<double>(k) * k);
        const double term = power * 2.0 / ((2.0 * k + 1.0) * (2.0 * k + 2.0));
        sum += (k % 2 == 1) ? term : -term;
        if (term <= 1e-17 * std::fabs(sum)) break;
    }
    return sum;
}

double dopplerLeakSirDb(double dopplerHz, double usefulUs) {
    const double leak = dopplerLeakPower(dopplerHz, usefulUs);
    if (leak <= 0.0) return std::numeric_limits<double>::infinity();
    return 10.0 * std::log10((1.0 - leak) / leak);
}

} // namespace cofdm
