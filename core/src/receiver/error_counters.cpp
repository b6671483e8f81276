#include "cofdm/receiver/error_counters.h"

#include <cmath>

namespace cofdm {

double ErrorCounters::bitErrorRate() const {
    return bits > 0 ? static_cast<double>(bitErrors) / static_cast<double>(bits) : 0.0;
}

double ErrorCounters::symbolErrorRate() const {
    return symbols > 0 ? static_cast<double>(symbolErrors) / static_cast<double>(symbols) : 0.0;
}

double ErrorCounters::evmPercent() const {
    if (!(referenceEnergy > 0.0)) return 0.0;
    return 100.0 * std::sqrt(errorEnergy / referenceEnergy);
}

} // namespace cofdm
