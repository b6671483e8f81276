#pragma once

// Receiver stage 2: each of the eight holds of the useful part averaged to
// one sample, the matched filter of a sample held for holdUs µs.

#include <array>
#include <span>

#include "cofdm/link/link_settings.h"
#include "cofdm/types.h"

namespace cofdm {

class HoldAveraging {
public:
    explicit HoldAveraging(SymbolTiming timing) : holdUs_(timing.holdUs) {}

    std::array<ComplexPoint, kCarrierCount> average(std::span<const ComplexPoint> useful) const;

private:
    int holdUs_;
};

} // namespace cofdm
