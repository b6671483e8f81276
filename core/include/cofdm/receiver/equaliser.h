#pragma once

// Receiver stage 5: each carrier's value divided by its own gain; a carrier in
// a notch, or every carrier when the equaliser is off, passes unchanged.

#include <array>

#include "cofdm/receiver/carrier_gain.h"
#include "cofdm/types.h"

namespace cofdm {

class Equaliser {
public:
    Equaliser(const CarrierGains& gains, bool on) : gains_(gains), on_(on) {}

    ComplexPoint equalised(int carrier, ComplexPoint value) const {
        const CarrierGain& g = gains_[static_cast<std::size_t>(carrier)];
        if (!on_ || g.notch) return value;
        return value / g.gain;
    }

    // The factor the equaliser puts on carrier k's noise: 1 / |gain|, or 1.
    double noiseScale(int carrier) const {
        const CarrierGain& g = gains_[static_cast<std::size_t>(carrier)];
        return on_ && !g.notch ? 1.0 / abs(g.gain) : 1.0;
    }

private:
    CarrierGains gains_;
    bool on_;
};

} // namespace cofdm
