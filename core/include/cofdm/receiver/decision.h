#pragma once

// Receiver stage 6: the nearest point of the constellation, axis by axis.

#include "cofdm/link/constellation.h"

namespace cofdm {

class Decision {
public:
    explicit Decision(const Constellation& constellation) : constellation_(&constellation) {}

    // The pattern decided for a value.
    int decide(ComplexPoint value) const { return constellation_->decidedValue(value); }
    ComplexPoint point(int value) const { return constellation_->point(value); }

private:
    const Constellation* constellation_;
};

} // namespace cofdm
